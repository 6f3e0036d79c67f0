#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/discriminant/stats/canonical.hpp"

namespace zem::discriminant {

// `variables` are the names of the entered variables.

ResultsSheetCall root_tests_table(std::span<const CanonicalRoot> roots);

/// The raw coefficients, then the standardized ones.
std::vector<ResultsSheetCall> coefficient_tables(std::span<const CanonicalRoot> roots,
                                                 std::span<const std::string> variables);

ResultsSheetCall factor_structure_table(std::span<const CanonicalRoot> roots,
                                        std::span<const std::string> variables);

ResultsSheetCall root_means_table(std::span<const CanonicalRoot> roots,
                                  std::span<const std::string> groups);

}  // namespace zem::discriminant
