#pragma once

#include <string_view>

namespace zem::anova {

/// Goes into the listing too, so that the tests of such a design never travel without it.
inline constexpr std::string_view EMPTY_CELLS_NOTE =
    " NOTE: Some effects may not be estimated correctly because of empty cells.";

/// For a test of `TestMatrices::filled_cell_averages`, which other effects can enter.
inline constexpr std::string_view FILLED_CELL_AVERAGES_NOTE =
    " NOTE: Levels are compared by their means over the filled cells (help page 3).";

/// The same for the rows of the table of all effects that are marked with
/// `FILLED_CELL_AVERAGES_MARK`.
inline constexpr std::string_view FILLED_CELL_AVERAGES_MARK = " #";
inline constexpr std::string_view MARKED_AVERAGES_NOTE =
    " NOTE: Effects marked # compare their levels' means over the filled cells.";

/// For a test that covariates of the design leave unadjusted: they are fixed, and cancel out of a
/// comparison of occasions.
inline constexpr std::string_view UNADJUSTED_NOTE =
    " NOTE: The covariates do not adjust this effect; they cancel out of it (help page 2).";

/// The same for the table of all effects, when it has such a row.
inline constexpr std::string_view UNADJUSTED_EFFECTS_NOTE =
    " NOTE: The covariates do not adjust the effects of repeated-measures factors.";

}  // namespace zem::anova
