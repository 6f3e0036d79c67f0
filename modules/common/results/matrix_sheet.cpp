/*
 * Lays out a results sheet from titles and labels, then copies the matrix into it row by row.
 */
#include "modules/common/results/matrix_sheet.hpp"

#include <algorithm>
#include <cassert>

namespace zem {
namespace {

constexpr int COLUMN_WIDTH = 10;

// How many columns show at once beside the labels. Names of width 8 have a fixed count of 6, where
// the formula would give 5. A label width of 12 gives (78 - 14) / 10 - 1 = 5, and very wide labels
// still leave one column.
int visible_columns(int label_width) {
    constexpr int NAME_WIDTH = 8;
    constexpr int COLUMNS_BESIDE_NAMES = 6;
    constexpr int INSIDE_FRAME = 78;
    if (label_width == NAME_WIDTH) return COLUMNS_BESIDE_NAMES;
    return std::max((INSIDE_FRAME - (label_width + 2)) / COLUMN_WIDTH - 1, 1);
}

}  // namespace

ResultsSheetCall dsc_empty_sheet(const MatrixSheet& layout) {
    ResultsSheetCall sheet{.titles = layout.titles,
                           .label_heading = {"", "", layout.label_heading},
                           .least_label_width = layout.label_width,
                           .least_column_width = COLUMN_WIDTH,
                           .most_visible_columns = visible_columns(layout.label_width)};
    for (const std::string& title : layout.column_titles) {
        sheet.columns.push_back({.lower_title = title});
    }
    for (const std::string& label : layout.row_labels)
        sheet.rows.push_back({.label = label});
    return sheet;
}

ResultsSheetCall dsc_matrix_sheet(const MatrixSheet& layout, const Matrix& cells) {
    // The sheet gets its rows from the labels, so the loop below may index them by matrix row only
    // if both counts agree.
    assert(std::ssize(layout.row_labels) == cells.rows());
    assert(std::ssize(layout.column_titles) == cells.columns());
    ResultsSheetCall sheet = dsc_empty_sheet(layout);
    for (int row = 0; row < cells.rows(); ++row) {
        sheet.rows[row].cells.assign(cells.row(row).begin(), cells.row(row).end());
    }
    return sheet;
}

}  // namespace zem
