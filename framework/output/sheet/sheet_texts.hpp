#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/output/sheet/results_sheet.hpp"

namespace zem {

struct TextColumn {
    std::vector<std::string> heading;  ///< as many lines in every column
    std::vector<std::string> cells;
    int width = 0;  ///< between its rules: the longest text and a blank on either side
    bool left_aligned = false;
};

/// A sheet in words: all that the screen and the listing know of it.
struct SheetTexts {
    std::vector<std::string> titles;  ///< without the empty ones
    TextColumn labels;
    std::vector<TextColumn> columns;
    std::vector<bool> marked;  ///< one per row
    std::string footnote;

    int row_count() const { return static_cast<int>(marked.size()); }
    int column_count() const { return static_cast<int>(columns.size()); }
    int heading_lines() const { return static_cast<int>(labels.heading.size()); }
};

/// The numbers of a column share the decimals that its largest leaves room for, as long as a text
/// stays within half a unit of its value's fourth significant digit; a number that the shared
/// decimals would misstate, or that would show fewer significant digits than its column asks, gets
/// its own, to four significant digits or as many as the column asks. A column whose decimals are
/// fixed keeps them, and a whole number keeps all of its digits; there only a number that would
/// read as zero shows its own digits.
SheetTexts out_sheet_texts(const ResultsSheetCall& sheet);

/// The number of a cell with all the digits that the width has room for. Empty where there is no
/// more to see: for a mark, a text or a whole number.
std::optional<std::string> out_expanded_cell_text(const ResultsSheetCall& sheet, int row,
                                                  int column, int width);

/// Both titles of a column as one name: "Survival Time".
std::string out_sheet_column_name(const SheetColumn& column);

}  // namespace zem
