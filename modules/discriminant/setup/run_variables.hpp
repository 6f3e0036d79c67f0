#pragma once

#include <span>
#include <string>
#include <vector>

namespace zem::discriminant {

/// The window in which variables are left out of the run. Takes and gives the indexes of those left
/// out. All take part again after Esc, and when none would.
std::vector<int> dsc_select_run_variables(std::span<const std::string> names,
                                          std::vector<int> left_out);

}  // namespace zem::discriminant
