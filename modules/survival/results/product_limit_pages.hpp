#pragma once

#include <span>
#include <string>

#include "framework/output/graph/graph_record.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/survival/stats/product_limit.hpp"

namespace zem::survival {

/// One row for each observation, labelled with its case number or, where `case_names` has one name
/// for each row, with that name.
ResultsSheetCall product_limit_sheet(const ProductLimit& estimate,
                                     std::span<const std::string> case_names);

ResultsSheetCall percentile_sheet(const SurvivalPercentiles& percentiles);

GraphRecord product_limit_plot(const ProductLimit& estimate, CurveScale scale);

}  // namespace zem::survival
