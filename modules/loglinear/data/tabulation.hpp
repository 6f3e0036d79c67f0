#pragma once

#include <optional>

#include "modules/loglinear/data/loglin_table.hpp"
#include "modules/loglinear/settings.hpp"

namespace zem::loglinear {

/// Fills the defined table from the current data file. Empty when there is no table to analyse;
/// the user has been told why.
std::optional<LoglinTable> llm_tabulate_table(const LoglinSpec& spec);

}  // namespace zem::loglinear
