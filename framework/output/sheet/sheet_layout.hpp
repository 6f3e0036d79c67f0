#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/output/sheet/sheet_texts.hpp"

/// The geometry that the screen and the page have in common.
namespace zem {

/// Neighbouring rows or columns, counted from 0.
struct SheetSpan {
    int first;
    int count;

    int end() const { return first + count; }
};

/// The widths between the rules, narrowed where the labels and one column would not fit a line.
class SheetWidths {
public:
    SheetWidths(const SheetTexts& texts, int line_width);

    /// Those of the labels and of these columns.
    std::vector<int> cells(SheetSpan columns) const;

    /// How many of these columns fit beside the labels, from the first on. One always does.
    int columns_that_fit(SheetSpan columns) const;

    /// How many fit wherever the view stands.
    int visible_columns(int most) const;

private:
    int line_width_;
    int label_;
    std::vector<int> columns_;
};

/// Of a line of such cells, with all its rules.
int out_framed_width(std::span<const int> cell_widths);

/// The last cell grows until the cells are as wide as the frame of the titles above them, so that
/// the frame stays whole.
void out_widen_to_frame(std::vector<int>& cell_widths, int framed_width);

/// The cell that holds the titles needs so much, with a blank on either side.
int out_title_width(const SheetTexts& texts);

/// `width` characters: the text aligned as the column asks, with a blank on either side.
std::string out_cell_field(std::string_view text, int width, bool left_aligned);

}  // namespace zem
