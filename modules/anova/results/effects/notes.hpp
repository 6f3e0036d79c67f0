#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace zem::anova {

/// Goes into the listing too, so that the tests of such a design never travel without it.
inline constexpr std::string_view EMPTY_CELLS_NOTE =
    " NOTE: Some effects may not be estimated correctly because of empty cells.";

/// For a test of `TestMatrices::filled_cell_averages`, which other effects can enter.
inline constexpr std::string_view FILLED_CELL_AVERAGES_NOTE =
    " NOTE: Levels are compared by their means over filled cells (help page 3).";

/// The same for the rows of the table of all effects that are marked with
/// `FILLED_CELL_AVERAGES_MARK`.
inline constexpr std::string_view FILLED_CELL_AVERAGES_MARK = " #";
inline constexpr std::string_view MARKED_AVERAGES_NOTE =
    " NOTE: Effects marked # compare their levels' means over the filled cells.";

/// For a test that covariates of the design leave unadjusted: they are fixed, and cancel out of a
/// comparison of occasions.
inline constexpr std::string_view UNADJUSTED_NOTE =
    " NOTE: Covariates do not adjust this effect; they cancel out (help page 2).";

/// The same for the table of all effects, when it has such a row.
inline constexpr std::string_view UNADJUSTED_EFFECTS_NOTE =
    " NOTE: Covariates do not adjust the effects of repeated-measures factors.";

/// Before planned comparisons in a design with random factors.
inline constexpr std::string_view FIXED_EFFECTS_NOTE =
    " NOTE: Error terms for planned comparisons will assume fixed effects.";

/// The widest note that `show_note` frames within 80 columns.
inline constexpr int NOTE_WIDTH = 76;

inline constexpr std::array ALL_NOTES{EMPTY_CELLS_NOTE,        FILLED_CELL_AVERAGES_NOTE,
                                      MARKED_AVERAGES_NOTE,    UNADJUSTED_NOTE,
                                      UNADJUSTED_EFFECTS_NOTE, FIXED_EFFECTS_NOTE};
static_assert(std::ranges::all_of(ALL_NOTES, [](std::string_view note) {
    return std::ssize(note) <= NOTE_WIDTH;
}));

/// The note in a frame across the screen, with "press any key to continue" on the last row, until
/// a key is pressed; then the screen is as it was.
void show_note(std::string_view note);

/// The same, and the note goes into the listing.
void show_and_list_note(std::string_view note);

}  // namespace zem::anova
