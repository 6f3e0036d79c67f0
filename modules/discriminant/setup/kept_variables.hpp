#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zem::discriminant {

/// Asks which variables of the data file are saved with that many `results`, such as "CANONICAL
/// SCORES". The numbers are ascending, and may be none. Empty after Esc, or without the data file.
std::optional<std::vector<int>> ask_kept_variables(std::string_view results, int count);

}  // namespace zem::discriminant
