#pragma once

#include <optional>
#include <span>
#include <string>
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
    std::size_t longest_text = 76;  ///< that the field holds
};

struct ListTextError {
    std::string_view message;
    int position;  ///< index into the text, for the cursor
};

struct ParsedList {
    std::vector<int> variables;  ///< as far as the text was read
    std::optional<ListTextError> error;
    bool duplicates_ignored = false;  ///< a range passed over variables of the other list
    std::optional<std::string> text;  ///< what a "*" stood for, read in place of the text typed
};

/// A "*" stands for every variable that the other list leaves, up to the most the list takes; the
/// text becomes those variables as ranges, which are read in its place, unless they are too long
/// for the field.
ParsedList parse_list_text(std::string_view text, const ListRules& rules);

}  // namespace zem
