#pragma once

#include "modules/loglinear/data/loglin_table.hpp"
#include "modules/loglinear/stats/model_syntax.hpp"
#include "modules/loglinear/stats/settings.hpp"

namespace zem::loglinear {

/// The dialog, the search and the report of the automatic selection. True when a model has been
/// reported: the formula is then that model, or blank if the field cannot hold it.
bool llm_select_best_model(const LoglinTable& table, const FitSettings& settings,
                           ModelFormula& formula);

}  // namespace zem::loglinear
