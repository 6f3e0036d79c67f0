#pragma once

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/loglinear/stats/associations.hpp"

namespace zem::loglinear {

ResultsSheetCall k_factor_table(const AssociationTests& tests);
ResultsSheetCall association_table(const AssociationTests& tests);

/// Computes the tests below the description of the table, and shows one sheet after the other.
void llm_test_associations(const Table& counts, const FitSettings& settings);

}  // namespace zem::loglinear
