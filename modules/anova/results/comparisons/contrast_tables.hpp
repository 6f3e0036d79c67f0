#pragma once

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/results/analysis.hpp"
#include "modules/anova/results/comparisons/contrast_entry.hpp"

namespace zem::anova {

/// A set as it was entered: a row for each contrast.
ResultsSheetCall contrast_set_table(const ContrastRequest& request, const Matrix& contrasts);

/// The between contrasts multiplied out: a column for each group.
ResultsSheetCall between_summary_table(const Analysis& analysis, const Matrix& between);

/// The contrasts of occasions and measures multiplied out: a row for each dependent variable.
ResultsSheetCall within_summary_table(const Analysis& analysis, const Matrix& within);

}  // namespace zem::anova
