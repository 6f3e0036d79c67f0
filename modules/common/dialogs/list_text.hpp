#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// One list of the two-list selection as it is typed: "3-5 7", or "*".
namespace zem {

enum class WhichList { first, second };

struct ListRules {
    WhichList list;
    int variable_count;  ///< of the file
    int maximum_count;
    std::span<const int> other_list;
};

struct ListTextError {
    std::string_view message;
    int position;  ///< index into the text, for the cursor
};

struct ParsedList {
    std::vector<int> variables;  ///< as far as the text was read
    std::optional<ListTextError> error;
    bool duplicates_ignored = false;  ///< a range or "*" passed over variables of the other list
};

ParsedList parse_list_text(std::string_view text, const ListRules& rules);

}  // namespace zem
