#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Group codes as they are typed: "1 3 5-7", with "~" for the minus sign.
namespace zem {

struct CodeLimits {
    int most_groups;
    int largest_code;  ///< in size
};

struct CodeTextError {
    std::string_view message;  ///< 11 characters
    int position;              ///< index into the text, for the cursor
};

struct ParsedCodes {
    std::vector<int> codes;  ///< in the order typed, as far as the text was read
    std::optional<CodeTextError> error;
    bool wants_data_codes = false;  ///< reading stopped at a "*"
};

ParsedCodes parse_code_text(std::string_view text, CodeLimits limits);

/// The codes with a blank between them.
std::string code_list_text(std::span<const int> codes);

std::string code_range_text(int first, int last);

}  // namespace zem
