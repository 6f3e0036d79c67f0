/*
 * Settles the widths of the labels and columns for a line of given length, and counts how many
 * columns fit beside the labels. The constructor fixes the widths, and the counting methods
 * measure them through out_framed_width. A cell width includes a blank on either side but not the
 * rules between cells.
 */
#include "framework/output/sheet/sheet_layout.hpp"

#include <algorithm>
#include <numeric>

#include "framework/console/text/text.hpp"

namespace zem {

SheetWidths::SheetWidths(const SheetTexts& texts, int line_width) : line_width_(line_width) {
    constexpr int RULES = 3;
    constexpr int NARROWEST_CELL = 4;
    const int room = std::max(line_width - RULES, 2 * NARROWEST_CELL);
    int widest = 0;
    for (const TextColumn& column : texts.columns) {
        widest = std::max(widest, column.width);
    }
    // Labels give way to the widest column, but not below half the room. On a line of 80 the room
    // is 77: labels of 60 beside a column of 30 get 47; beside a column of 50 they get 38, and
    // that column is cut to 39.
    label_ = std::min(texts.labels.width, std::max(room - widest, room / 2));
    for (const TextColumn& column : texts.columns) {
        columns_.push_back(std::min(column.width, room - label_));
    }
}

std::vector<int> SheetWidths::cells(SheetSpan columns) const {
    std::vector<int> widths{label_};
    widths.insert(widths.end(), columns_.begin() + columns.first, columns_.begin() + columns.end());
    return widths;
}

int SheetWidths::columns_that_fit(SheetSpan columns) const {
    int count = std::min(1, columns.count);
    while (count < columns.count &&
           out_framed_width(cells({columns.first, count + 1})) <= line_width_) {
        ++count;
    }
    return count;
}

// Lowers the count at each start where it does not fit. Earlier starts need no second look, since
// fewer columns fit there too.
int SheetWidths::visible_columns(int most) const {
    const int total = static_cast<int>(columns_.size());
    int count = std::min(std::max(most, 1), total);
    for (int first = 0; first + count <= total; ++first) {
        count = columns_that_fit({first, count});
    }
    return count;
}

// Cells of 10 and 8 have three rules, which makes 21.
int out_framed_width(std::span<const int> cell_widths) {
    const int rules = static_cast<int>(cell_widths.size()) + 1;
    return std::accumulate(cell_widths.begin(), cell_widths.end(), rules);
}

void out_widen_to_frame(std::vector<int>& cell_widths, int framed_width) {
    if (cell_widths.empty()) return;
    cell_widths.back() += std::max(0, framed_width - out_framed_width(cell_widths));
}

int out_title_width(const SheetTexts& texts) {
    std::size_t longest = 0;
    for (const std::string& title : texts.titles) {
        longest = std::max(longest, title.size());
    }
    return static_cast<int>(longest) + 2;
}

std::string out_cell_field(std::string_view text, int width, bool left_aligned) {
    return " " + (left_aligned ? padded(text, width - 2) : right_justified(text, width - 2)) + " ";
}

}  // namespace zem
