#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zem::anova {

/// The index of the variable chosen from a window of names, eight to a row. A single name is
/// taken without asking. Empty after Esc.
std::optional<int> pick_name(std::string_view title, std::span<const std::string> names);

}  // namespace zem::anova
