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

}  // namespace zem::anova
