/*
 * Builds cells from numbers, with NaN, infinities and empty optionals turned into the missing
 * mark, and reads cells back.
 */
#include <cmath>

#include "framework/output/sheet/results_sheet.hpp"

namespace zem {

SheetCell::SheetCell(double value) : content_(Mark::missing) {
    if (std::isfinite(value)) content_ = value;
}

SheetCell::SheetCell(std::optional<double> value)
    : SheetCell(value ? SheetCell(*value) : SheetCell(Mark::missing)) {}

std::optional<double> SheetCell::number() const {
    const double* value = std::get_if<double>(&content_);
    return value ? std::optional(*value) : std::nullopt;
}

// The row must exist; only the column may lie beyond the end, and then a shared blank is returned.
const SheetCell& ResultsSheetCall::cell(int row, int column) const {
    static const SheetCell BLANK;
    const std::vector<SheetCell>& cells = rows[row].cells;
    return column < std::ssize(cells) ? cells[column] : BLANK;
}

}  // namespace zem
