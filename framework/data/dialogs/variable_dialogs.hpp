#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/console/screen/screen.hpp"

namespace zem {

struct VariableListError {
    std::string_view message;  ///< 11 characters
    int position;              ///< index into the text, for the cursor
};

/// "5 7-9 2" as 5, 7, 8, 9, 2. A "*" makes the text "1-m", m being `maximum_count`, which is then
/// read in its place.
std::variant<std::vector<int>, VariableListError> dat_parse_variable_list(std::string& text,
                                                                          int variable_count,
                                                                          int maximum_count);

struct VariableListRequest {
    std::string_view prompt;
    int row = 22;  ///< of the entry field
    int maximum_count;
    bool may_be_empty = false;
};

/// The list of variable numbers typed under the names of the current file. Empty after Esc.
std::optional<std::vector<int>> dat_enter_variable_list(const VariableListRequest& request);

/// Draws the first page of variable names in a frame over those rows, and returns.
void dat_draw_variable_names(int first_row, int height);

/// The variable browser over those rows, until Esc. With `choosing`, Space ends it too and gives
/// the highlighted variable.
std::optional<int> dat_run_pick_list(int first_row, int height, bool choosing = false);

/// Lists the distinct values of a variable in the selected cases. Empty after Esc.
std::optional<double> dat_pick_variable_value(int variable, double highlighted);

}  // namespace zem
