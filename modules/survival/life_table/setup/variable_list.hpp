#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zem::survival {

struct VariableListRule {
    std::string_view prompt;
    std::function<bool(std::size_t)> admits_length;
    std::string_view refusal;
};

/// Asks for up to six variables until their number suits the rule. Empty after Esc.
/// It takes the whole screen.
std::optional<std::vector<int>> ask_variable_list(const VariableListRule& rule);

}  // namespace zem::survival
