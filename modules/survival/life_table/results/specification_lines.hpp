#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "modules/survival/life_table/settings.hpp"

// The lines that the specification blocks of both survival programs share. None of the routines
// prints an empty line before or after its own.

namespace zem::survival {

/// The time variables, then the censoring variable: for `out_print_variable_list`.
std::vector<int> variables_of(const TimeSettings& times);

/// Those, or the three variables of a table.
std::vector<int> variables_of(const TimeSettings& times, const LifeTableSettings& settings);

/// The time variable, or `dates_heading` and the six date variables with their roles; then, after
/// an empty line, the censoring variable and its two codes.
void print_times_and_censoring(const TimeSettings& times, std::string_view dates_heading);

/// The variables of a table input and the number entering its first interval.
void print_table_input(const LifeTableSettings& settings);

/// Two codes of a variable, a line each, with their text values and what they stand for.
struct DescribedCode {
    int code;
    std::string_view meaning;
};
void print_code_pair(int variable, const DescribedCode& first, const DescribedCode& second);

/// "Codes: " and the codes with their text values, as many to a line as the page takes.
void print_code_list(int variable, std::span<const int> codes);

}  // namespace zem::survival
