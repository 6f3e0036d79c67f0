#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// What both survival modules write about their input at the head of a listing. Variable numbers
/// are those of the current file.
namespace zem {

/// The variable with the survival times, or `dates_heading` and the six dates with their roles.
void print_time_variables(std::span<const int> variables, std::string_view dates_heading);

/// An empty line, "Variable with censoring indicator: " and the two codes.
void print_censoring_variable(int variable, int complete_code, int censored_code);

/// "Input data is a table of survival times" with the variables of the lower limits, the withdrawn
/// and the dying, and the number entering.
void print_table_input(std::span<const int> variables, std::int64_t entering);

}  // namespace zem
