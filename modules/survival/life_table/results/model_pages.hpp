#pragma once

#include <string_view>

#include "framework/output/graph/graph_record.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/survival/life_table/results/life_table_form.hpp"
#include "modules/survival/life_table/stats/hazard_fit.hpp"

namespace zem::survival {

enum class SurvivalFunction { hazard, survivorship, density };

std::string_view model_name(HazardModel model);

/// One row for each weighting. An unusable fit has missing marks for its test.
ResultsSheetCall parameter_sheet(const LifeTableFits& fits, HazardModel model);

/// The table's own estimates of a function beside the model's under the three weightings.
ResultsSheetCall function_sheet(const LifeTable& table, const LifeTableFits& fits,
                                HazardModel model, SurvivalFunction function);

/// The same as curves; the observed one alone when the model has no usable fit.
GraphRecord function_plot(const LifeTable& table, const LifeTableFits& fits, HazardModel model,
                          SurvivalFunction function, const LifeTableForm& form);

}  // namespace zem::survival
