#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zem {

/// The code text of each line of the window. Its owner keeps it, so the window shows it again.
using GroupCodeTexts = std::vector<std::string>;

struct GroupCodeRequest {
    std::span<const int> variables;  ///< one to eight
    int most_groups = 10;            ///< for each variable
    int largest_code = 999;          ///< in size
    bool window_hint = true;         ///< " -window" with the arrows, above the current line
};

/// "Specify codes that identify each group": at least two codes for every variable, in the order
/// typed. Empty after Esc. It takes the whole screen, which the caller draws again.
std::optional<std::vector<std::vector<int>>> sur_edit_group_codes(const GroupCodeRequest& request,
                                                                  GroupCodeTexts& texts);

}  // namespace zem
