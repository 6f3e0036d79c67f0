#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/data/files/data_file.hpp"

/// Lines with which the modules describe an analysis at the head of its listing. Variable numbers
/// are those of the current file.
namespace zem {

/// The text, and the variable's name from that column.
void print_variable_line(std::string_view text, int name_column, int variable);

/// The text, then the names 9 columns apart from `first_column`, continued from column 9.
void print_name_list(std::string_view text, int first_column, std::span<const int> variables);

/// " Codes: " and the codes with their text values, 14 columns apart, on as many lines as needed.
void print_code_list(const Variable& variable, std::span<const int> codes);

struct DescribedCode {
    int code;
    std::string_view description;  ///< "(Group 1)"
};

/// " Codes: " and one line for each code, with its text value and its description.
void print_described_codes(const Variable& variable, std::span<const DescribedCode> codes);

}  // namespace zem

namespace zem {

/// Says, on the screen until a key is pressed and in the listing, how many cases held a value
/// above 1E15 in size, which the analysis took for missing. Nothing when there were none.
void note_oversized_cases(std::int64_t cases);

}  // namespace zem
