#pragma once

#include <span>

namespace zem {

/// Starts a page with the name, size and header of the current data file.
void out_print_result_header();

/// Those variables of the current file with their missing-data codes and, as far as the report
/// style asks, their labels and text values.
void out_print_variable_list(std::span<const int> variables);

/// The case-selection condition and the weight variable, where there are any.
void con_print_selection_header(bool weights_apply = true);

}  // namespace zem
