#pragma once

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/results/plots/descriptive_plots.hpp"
#include "modules/anova/stats/descriptive/normal_fit.hpp"
#include "modules/anova/stats/descriptive/stem_and_leaf.hpp"

namespace zem::anova {

/// The observed and expected frequencies under the two tests.
ResultsSheetCall normal_fit_table(const NormalityTests& tests, const Subject& subject);

/// The leaves that a line of the table below has room for, with all three quartiles beside it.
inline constexpr int LEAF_ROOM = 35;

/// F8 ends the sheet, for the other layout.
ResultsSheetCall stem_and_leaf_table(const StemAndLeaf& plot, StemLayout layout,
                                     const Subject& subject);

}  // namespace zem::anova
