/*
 * Checks how follow-up times are sorted into life table intervals, with a grid built either from a
 * number of intervals or from a width. The tests concentrate on times at or next to a limit, where
 * rounding decides the interval.
 */
#include "modules/survival/life_table/stats/intervals.hpp"

#include "tests/support/survival_samples.hpp"

namespace zem::survival {
namespace {

TEST(Intervals, CountDeathsAndWithdrawalsWithATimeOnALimitGoingUp) {
    // Three intervals from 0 to 20 are 10 wide, so the last one begins at the largest time. 9.999+
    // is withdrawn in the first, while 10, 10+ and 19 belong to the second.
    const std::vector<IntervalCounts> expected{{0, 1, 1}, {10, 1, 2}, {20, 0, 1}};
    EXPECT_EQ(tabulate(sample("20 0 10 9.999+ 10+ 19"), grid_of_count(0, 20, 3)), expected);
}

TEST(Intervals, DecimalTimesAreOnTheirLimitsInEitherPrecision) {
    const IntervalGrid grid = grid_of_width(2.9, 0.1).value();
    for (int tenths = 1; tenths < 30; ++tenths) {
        const double time = tenths / 10.0;
        EXPECT_EQ(grid.interval_of(time), tenths);
        EXPECT_EQ(grid.interval_of(static_cast<float>(time)), tenths);
        // Whatever tolerance lifts 0.3F onto its limit must stay below 1e-5.
        EXPECT_EQ(grid.interval_of(time - 1e-5), tenths - 1);
    }
}

TEST(Intervals, NarrowIntervalsFarFromZeroStayApart) {
    // The width is 90 / 9 = 10, so 19 past the start is 1.9 widths and still interval 1.
    EXPECT_EQ(grid_of_count(1e9, 1e9 + 90, 10).interval_of(1e9 + 19), 1);
}

TEST(Intervals, WithAComputedWidthTheLargestTimeIsInTheLastInterval) {
    for (int count = 3; count <= 30; ++count) {
        for (double largest = 0.7; largest < 5000; largest *= 1.3) {
            ASSERT_EQ(grid_of_count(0, largest, count).interval_of(largest), count - 1);
        }
    }
}

TEST(Intervals, AGivenWidthMustMakeFiveToThirtyIntervals) {
    EXPECT_EQ(grid_of_width(100, 10).value().count, 11);
    // The count is the rounded quotient plus one: 3.5 gives 5 and 29.4 gives 30, but 3.4 gives 4
    // and 29.5 gives 31, which are refused.
    EXPECT_EQ(grid_of_width(35, 10).value().count, 5);
    EXPECT_EQ(grid_of_width(0.35F, 0.1).value().count, 5);
    EXPECT_EQ(grid_of_width(294, 10).value().count, 30);
    EXPECT_FALSE(grid_of_width(34, 10));
    EXPECT_FALSE(grid_of_width(295, 10));
    EXPECT_FALSE(grid_of_width(1e15, 1e-9));
}

}  // namespace
}  // namespace zem::survival
