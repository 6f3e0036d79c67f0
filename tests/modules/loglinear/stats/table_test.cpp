/*
 * Checks the limits on a table's size and empty cells, and how a table is cut or summed into
 * two-way slices. Cells are stored with the first factor changing fastest, and numbered() makes
 * each value reveal its cell, so a wrong stride shows up as a wrong number.
 */
#include "modules/loglinear/stats/table.hpp"

#include <gmock/gmock.h>

#include <numeric>

#include "fixtures.hpp"
#include "modules/loglinear/stats/slice.hpp"
#include "modules/loglinear/stats/structural_zeros.hpp"

namespace zem::loglinear {
namespace {

using testing::ElementsAre;
using Levels = std::vector<std::size_t>;
using Rows = std::vector<std::vector<double>>;

/// Every cell holds its own number, from 1.
Table numbered(const Levels& levels) {
    Table table{TableShape(levels)};
    std::iota(table.values().begin(), table.values().end(), 1.0);
    return table;
}

TEST(Table, CellLimitHoldsWhereTheProductWouldOverflow) {
    EXPECT_EQ(count_cells(Levels{25, 25, 4}), 2500U);
    // The product is 2744. The next two are 2^35 and 2^64, which would wrap to 0 in 32 and 64 bits
    // and so seem to fit.
    EXPECT_FALSE(count_cells(Levels{7, 7, 7, 8}));
    EXPECT_FALSE(count_cells(Levels(7, 32)));
    EXPECT_FALSE(count_cells(Levels{2, std::size_t{1} << 63}));
}

TEST(Table, HalfOfTheCellsMayBeEmpty) {
    EXPECT_FALSE(has_too_many_empty_cells({TableShape({2, 2}), {0, 0, 1, 1}}));
    EXPECT_FALSE(has_too_many_empty_cells({TableShape({3, 3}), {0, 0, 0, 0, 1, 1, 1, 1, 1}}));
    // Five of nine cells are more than half; four of nine, and two of four, are not.
    EXPECT_TRUE(has_too_many_empty_cells({TableShape({3, 3}), {0, 0, 0, 0, 0, 1, 1, 1, 1}}));
}

TEST(Table, EmptyCellsAreOfferedWithTheLastFactorFastest) {
    // Cells 1, 2 and 4 are empty; with the last factor fastest, 4 comes first.
    const Table counts(TableShape({2, 2, 2}), {5, 0, 0, 5, 0, 5, 5, 5});
    EXPECT_THAT(structural_zero_candidates(counts), ElementsAre(4, 2, 1));
}

TEST(Slices, RowsMayBeALaterFactor) {
    const auto slices = slice_table(numbered({2, 3}), 1, 0);
    ASSERT_EQ(slices.size(), 1U);
    EXPECT_EQ(slices[0].values, (Rows{{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_THAT(slices[0].row_totals, ElementsAre(3, 7, 11));
    EXPECT_THAT(slices[0].column_totals, ElementsAre(9, 12));
    EXPECT_EQ(slices[0].total, 21);
    EXPECT_TRUE(slices[0].within.empty());
}

TEST(Slices, TheLowestOtherFactorChangesFastest) {
    const auto slices = slice_table(numbered({2, 3, 2, 2}), 0, 2);
    ASSERT_EQ(slices.size(), 6U);
    EXPECT_THAT(slices[2].within, ElementsAre(FactorLevel{1, 2}, FactorLevel{3, 0}));
    EXPECT_THAT(slices[4].within, ElementsAre(FactorLevel{1, 1}, FactorLevel{3, 1}));
    // With factors 1 and 3 at level 1, the first value is 1 + 2 + 12 = 15, and a step of factor 2
    // adds 6.
    EXPECT_EQ(slices[4].values, (Rows{{15, 21}, {16, 22}}));
}

TEST(Slices, MarginsSumOverTheOtherFactorsAndKeepTheirNumbers) {
    // R: margin.table(HairEyeColor, 2)
    const auto eyes = slice_margin(haireye_table(), {1});
    ASSERT_EQ(eyes.size(), 1U);
    EXPECT_EQ(eyes[0].row_factor, 1U);
    EXPECT_FALSE(eyes[0].column_factor);
    EXPECT_EQ(eyes[0].values, (Rows{{220}, {215}, {93}, {64}}));

    // Factor 1 is summed out, yet factors 2 and 3 keep their own numbers in the slices.
    const auto slices = slice_margin(numbered({2, 2, 2, 2}), {0, 2, 3});
    ASSERT_EQ(slices.size(), 2U);
    EXPECT_EQ(slices[1].column_factor, 2U);
    EXPECT_THAT(slices[1].within, ElementsAre(FactorLevel{3, 1}));
    EXPECT_EQ(slices[1].values, (Rows{{9 + 11, 13 + 15}, {10 + 12, 14 + 16}}));
}

}  // namespace
}  // namespace zem::loglinear
