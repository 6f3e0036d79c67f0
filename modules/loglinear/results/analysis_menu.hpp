#pragma once

#include "modules/loglinear/data/loglin_table.hpp"
#include "modules/loglinear/settings.hpp"

namespace zem::loglinear {

/// "Model Specification": everything that can be done with a table, until Esc.
void llm_run_analysis_menu(LoglinTable& table, LoglinSettings& settings);

}  // namespace zem::loglinear
