/*
 * Cuts a table into two-way slices with row, column and overall totals. The two public functions
 * only give each factor its role in a Layout; cut() then passes once over the cells and adds each
 * to a single slice. The factors in `within` choose the slice, the row and column factors choose
 * the place in it, and cells that differ only in some other factor are added together.
 */
#include "modules/loglinear/stats/slice.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "modules/loglinear/stats/margin.hpp"

namespace zem::loglinear {
namespace {

/// What becomes of each factor; one that is not named here is summed over.
struct Layout {
    std::size_t row_factor;
    std::optional<std::size_t> column_factor;
    GeneratingClass within;
};

// Makes one zeroed slice for each cell of `combinations`, the shape of the margin over the fixed
// factors. Without a column factor a slice still has one column, so the code that fills it needs
// no special case.
std::vector<Slice> blank_slices(const TableShape& whole, const Layout& layout,
                                const TableShape& combinations) {
    const std::size_t rows = whole.levels(layout.row_factor);
    const std::size_t columns = layout.column_factor ? whole.levels(*layout.column_factor) : 1;
    const Slice blank{.row_factor = layout.row_factor,
                      .column_factor = layout.column_factor,
                      .values = std::vector(rows, std::vector<double>(columns)),
                      .row_totals = std::vector<double>(rows),
                      .column_totals = std::vector<double>(columns)};

    const std::vector<std::size_t> fixed = layout.within.factors();
    std::vector<Slice> slices(combinations.cells(), blank);
    for (std::size_t index = 0; index < slices.size(); ++index) {
        // `place` numbers a factor within the margin, `fixed[place]` within the whole table: with
        // factors 0 and 2 held fixed, place 1 is factor 2. This relies on the margin keeping its
        // factors in the order of factors().
        for (std::size_t place = 0; place < fixed.size(); ++place) {
            slices[index].within.push_back(
                {.factor = fixed[place], .level = combinations.level_of(index, place)});
        }
    }
    return slices;
}

/// Residuals that cancel leave a total of 0, and not the rounding error of their sum.
void drop_rounding_noise(Slice& slice) {
    constexpr double NOISE = 1e-10;
    // Starts at 0, so a slice without negative values has a threshold of 0 and none of its totals
    // is touched; small sums of counts or fitted values stay as they are.
    double lowest = 0.0;
    for (const std::vector<double>& row : slice.values) {
        lowest = std::min(lowest, std::ranges::min(row));
    }
    // The threshold grows with the most negative value: with a lowest residual of -5, totals
    // smaller than 5e-10 in size become 0.
    const auto is_noise = [&](double total) { return std::abs(total) < NOISE * -lowest; };
    std::ranges::replace_if(slice.row_totals, is_noise, 0.0);
    std::ranges::replace_if(slice.column_totals, is_noise, 0.0);
    if (is_noise(slice.total)) slice.total = 0.0;
}

std::vector<Slice> cut(const Table& table, const Layout& layout) {
    const TableShape& shape = table.shape();
    const Margin within(shape, layout.within);
    std::vector<Slice> slices = blank_slices(shape, layout, within.shape());
    for (std::size_t cell = 0; cell < table.size(); ++cell) {
        const std::size_t row = shape.level_of(cell, layout.row_factor);
        const std::size_t column =
            layout.column_factor ? shape.level_of(cell, *layout.column_factor) : 0;
        // The slices were made from the shape of this same margin, so the marginal cell number is
        // also the index of the slice.
        Slice& slice = slices[within.marginal_cell(cell)];
        // Adds and does not assign, since several cells share a place when a factor is summed
        // over.
        slice.values[row][column] += table[cell];
        slice.row_totals[row] += table[cell];
        slice.column_totals[column] += table[cell];
        slice.total += table[cell];
    }
    // Must wait until the last cell is added, because both the totals and the lowest value are
    // final only then.
    std::ranges::for_each(slices, drop_rounding_noise);
    return slices;
}

}  // namespace

std::vector<Slice> slice_table(const Table& table, std::size_t row_factor,
                               std::size_t column_factor) {
    Layout layout{.row_factor = row_factor, .column_factor = column_factor};
    for (std::size_t factor = 0; factor < table.shape().factors(); ++factor) {
        if (factor != row_factor && factor != column_factor) {
            layout.within.add(factor);
        }
    }
    // Fails when the row and column factor are the same, since the loop then leaves out one factor
    // and not two. With 4 factors, rows 1 and columns 3 leave 0 and 2 within.
    assert(layout.within.order() + 2 == table.shape().factors());
    return cut(table, layout);
}

std::vector<Slice> slice_margin(const Table& table, GeneratingClass factors) {
    const std::vector<std::size_t> listed = factors.factors();
    assert(!listed.empty());
    Layout layout{.row_factor = listed[0], .within = factors};
    // For the class of factors 0, 2 and 3, rows are factor 0, columns factor 2, and 3 stays
    // within; factor 1, in no role, is summed over. A class of one factor keeps an empty column
    // factor.
    layout.within.remove(listed[0]);
    if (listed.size() > 1) {
        layout.column_factor = listed[1];
        layout.within.remove(listed[1]);
    }
    return cut(table, layout);
}

}  // namespace zem::loglinear
