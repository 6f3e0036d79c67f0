#pragma once

#include <string_view>
#include <vector>

#include "modules/survival/life_table/settings.hpp"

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

}  // namespace zem::survival
