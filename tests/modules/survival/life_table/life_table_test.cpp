/*
 * Checks the figures computed from rows of lower limit, withdrawals and deaths and the number
 * entering. Two tables are compared with reference values from R; the others are small enough to
 * work out by hand and cover sorting, the open last interval, intervals without deaths, medians
 * and refusals. A computation yields either a table or an error.
 */
#include <cmath>

#include "tests/support/life_tables.hpp"

namespace zem::survival {
namespace {

using testing::ElementsAre;

// std::get throws when the rows give a table after all, so an unexpected success fails the test.
LifeTableError error_of(const std::vector<IntervalCounts>& rows, double entering) {
    return std::get<LifeTableError>(
        sur_compute_life_table(rows, entering, EmptyIntervals::no_deaths));
}

// The figures of the next two tests: Gehan's formulas in R 4.2.2, checked against KMsurv::lifetab.

TEST(LifeTable, OfRawTimesMatchesR) {
    const LifeTable table = lung_table();
    EXPECT_NEAR(table.proportions.at(3).cumulative, 0.52948278, 1e-5);
    EXPECT_NEAR(table.proportions.at(3).cumulative_error, 0.034508873, 2e-6);
    EXPECT_NEAR(table.rates.at(3).density, 0.0015215022, 1e-6);
    EXPECT_NEAR(table.rates.at(3).hazard, 0.0033557047, 1e-6);
    EXPECT_NEAR(table.medians.at(0).time, 319.37741, 0.005);
    EXPECT_NEAR(table.medians.at(0).standard_error.value(), 21.787465, 0.002);
    EXPECT_NEAR(table.log_likelihood, -392.70614, 0.02);
    EXPECT_NEAR(table.proportions.at(10).cumulative, 0.043804283, 2e-6);
}

TEST(LifeTable, OfUnequalIntervalsMatchesR) {
    const LifeTable table = weaning_table();
    EXPECT_NEAR(table.proportions.at(4).cumulative, 0.62764716, 1e-5);
    EXPECT_NEAR(table.proportions.at(4).cumulative_error, 0.015966927, 2e-6);
    EXPECT_NEAR(table.rates.at(4).density, 0.030460169, 1e-6);
    EXPECT_NEAR(table.rates.at(4).density_error, 0.0027313326, 1e-6);
    EXPECT_NEAR(table.rates.at(4).hazard, 0.053747535, 1e-6);
    EXPECT_NEAR(table.rates.at(4).hazard_error, 0.0051182502, 1e-6);
    EXPECT_NEAR(table.medians.at(0).time, 11.207797, 0.005);
    EXPECT_NEAR(table.medians.at(0).standard_error.value(), 0.58801867, 0.002);
    EXPECT_NEAR(table.log_likelihood, -2012.3838, 0.02);
}

TEST(LifeTable, SortsItsRowsAndLeavesTheLastOneOpen) {
    // Sorted, the rows start at 0, 2 and 6. Entering falls from 10 by 2 + 1 to 7 and by 3 to 4.
    // Half of those withdrawn count as exposed: 10 - 2 / 2 = 9 and 4 - 1 / 2 = 3.5. The last
    // interval has no upper limit, hence no midpoint and no rates.
    const LifeTable table = table_of({{6, 1, 1}, {2, 0, 3}, {0, 2, 1}}, 10);
    EXPECT_THAT(column(table.intervals, &LifeTableInterval::entering), ElementsAre(10, 7, 4));
    EXPECT_THAT(column(table.intervals, &LifeTableInterval::midpoint),
                ElementsAre(1, 4, std::nullopt));
    EXPECT_THAT(column(table.proportions, &IntervalProportions::exposed), ElementsAre(9, 7, 3.5));
    EXPECT_EQ(table.rates.size(), 2);
}

TEST(LifeTable, EndsAfterTheIntervalInWhichTheLastOnesDie) {
    // All five who enter the second interval die there. The default correction takes half a death
    // off, (5 - 0.5) / 5 = 0.9, so the curve ends at 0.5 * 0.1 = 0.05 and not at zero. The first
    // interval that nobody enters still has proportions; the one after it has none.
    const LifeTable table = table_of({{0, 0, 5}, {1, 0, 5}, {2, 0, 0}, {3, 0, 0}}, 10);
    EXPECT_THAT(column(table.proportions, &IntervalProportions::dying), figures({0.5, 0.9, 0}));
    EXPECT_THAT(column(table.proportions, &IntervalProportions::cumulative),
                figures({1, 0.5, 0.05}));
    EXPECT_EQ(table.intervals.size(), 4);
    EXPECT_EQ(table.medians.size(), 2);
}

TEST(LifeTable, CorrectsIntervalsWithoutDeathsOnlyOnRequest) {
    // Entering are 10, 10 and 1. Half a death among 10 gives 0.05. In the last interval the
    // withdrawn case counts as 0.5 exposed, and half a death over that would be 1, so 0.5 is
    // expected instead.
    const std::vector<IntervalCounts> rows{{0, 0, 0}, {1, 0, 9}, {2, 1, 0}};
    EXPECT_THAT(column(table_of(rows, 10).proportions, &IntervalProportions::dying),
                figures({0.05, 0.9, 0.5}))
        << "a lone censored case must not come out as certain death";

    const LifeTable plain = table_of(rows, 10, EmptyIntervals::no_deaths);
    EXPECT_THAT(column(plain.proportions, &IntervalProportions::dying), figures({0, 0.9, 0}));
    EXPECT_EQ(plain.rates[0].hazard_error, 0);
    EXPECT_EQ(plain.rates[0].density_error, 0);
    // Nine deaths at 0.9 and one survivor at 0.1 make up the whole sum. Intervals with a
    // proportion of 0 must add nothing, although log(0) is not finite.
    EXPECT_NEAR(plain.log_likelihood, 9 * std::log(0.9) + std::log(0.1), 1e-12);
}

TEST(LifeTable, InterpolatesMediansAndMarksThoseBeyondItsEnd) {
    // P = 1, 0.6, 0.4, 0.25
    const LifeTable table = table_of({{0, 0, 40}, {10, 0, 20}, {20, 0, 15}, {30, 25, 0}}, 100);
    // Each median is counted from the start of its own interval. From 10, half of 0.6 is 0.3,
    // reached at 20 + 10 * (0.4 - 0.3) / (0.4 - 0.25) = 26.67, thus 16.67 later. From 20, half of
    // 0.4 is 0.2, which the curve does not reach by 30, so the 10 up to the last limit is given
    // and marked.
    EXPECT_THAT(column(table.medians, &MedianLifetime::time), figures({15, 10 + 20.0 / 3, 10}));
    EXPECT_THAT(column(table.medians, &MedianLifetime::beyond_table),
                ElementsAre(false, false, true));
    EXPECT_EQ(table.medians[2].standard_error, 0.0);
}

TEST(LifeTable, AMedianIsWhereTheCurveFirstReachesHalfEvenWhenItStaysThere) {
    // P = 1, .5, .5: half at 10, with f = .05 there and P / (2 f sqrt(n')) = 1 / (.1 sqrt(10))
    const LifeTable table =
        table_of({{0, 0, 5}, {10, 0, 0}, {20, 5, 0}}, 10, EmptyIntervals::no_deaths);
    EXPECT_EQ(table.medians[0].time, 10);
    EXPECT_FALSE(table.medians[0].beyond_table);
    EXPECT_NEAR(table.medians[0].standard_error.value(), 1 / (0.1 * std::sqrt(10.0)), 1e-12);

    // P = 1, .5, .5, .5
    const LifeTable longer =
        table_of({{0, 0, 50}, {1, 0, 0}, {2, 0, 0}, {3, 50, 0}}, 100, EmptyIntervals::no_deaths);
    EXPECT_THAT(column(longer.proportions, &IntervalProportions::cumulative),
                figures({1, 0.5, 0.5, 0.5}));
    // The curve is level at one half from 1 to 3, and the earliest of these times counts.
    EXPECT_EQ(longer.medians[0].time, 1);
    EXPECT_FALSE(longer.medians[0].beyond_table);
}

TEST(LifeTable, RefusesImpossibleTables) {
    using enum LifeTableError;
    EXPECT_EQ(error_of({{0, 0, 0}, {1, 0, 0}}, 0), no_intervals);
    EXPECT_EQ(error_of({}, 10), no_intervals);
    // Two rows with the same lower limit would make an interval of width zero.
    EXPECT_EQ(error_of({{0, 0, 1}, {5, 0, 1}, {5, 0, 1}}, 10), no_intervals);
    EXPECT_EQ(error_of(tabulate(sample("0 0 0 0"), grid_of_count(0, 0, 12)), 4), no_intervals);
    EXPECT_EQ(error_of({{0, 6, 5}, {1, 0, 0}, {2, 0, 0}}, 10), too_many_leaving);
    // Those left are counted down row by row: 10, 8, 6. The 3 + 4 leaving the last interval exceed
    // the 6 who enter it, though they would fit into the 10 at the start.
    EXPECT_EQ(error_of({{0, 1, 1}, {1, 1, 1}, {2, 3, 4}}, 10), too_many_leaving);
}

}  // namespace
}  // namespace zem::survival
