#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

/// One of the two lists. Its count is shown behind the title.
struct ListRequest {
    std::string_view title;  ///< "INDEPENDENT VARIABLES:"
    int maximum_count;
    bool may_be_empty = false;
};

using TwoListRequest = std::array<ListRequest, 2>;
using TwoLists = std::array<std::vector<int>, 2>;

/// What was typed for the two lists. Its owner keeps it, so the dialog shows it again.
using TwoListTexts = std::array<std::string, 2>;

/// Two lists of variables of the current file, with no variable in both, typed on rows 17 and 20
/// under the variable names. Empty after Esc, which leaves `texts` as they were. It takes the whole
/// screen, which the caller draws again.
std::optional<TwoLists> srg_select_two_lists(const TwoListRequest& request, TwoListTexts& texts);

}  // namespace zem
