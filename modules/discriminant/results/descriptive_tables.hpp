#pragma once

#include <string>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

/// Covariances or correlations of all independent variables.
ResultsSheetCall variable_matrix_table(std::string title, const SymmetricMatrix& matrix,
                                       const Labels& labels);

/// A row for each group, a separator and "All Grps"; a column for each variable, and "Valid N".
ResultsSheetCall means_table(const GroupStatistics& data, const Labels& labels);
ResultsSheetCall std_dev_table(const GroupStatistics& data, const Labels& labels);

}  // namespace zem::discriminant
