/*
 * Checks the score test for several groups, the summaries of survival times and the life tables by
 * group, against R and against samples small enough to count out. In the sample strings a bar
 * starts the next group and a plus marks a censored time. Two groups give a signed statistic with
 * a continuity correction, three a chi-square. Figures that the data cannot supply come back as
 * empty optionals.
 */
#include "modules/survival/stats/several_groups.hpp"

#include <cmath>

#include "modules/survival/stats/group_life_table.hpp"
#include "modules/survival/stats/time_summary.hpp"
#include "tests/support/survival_samples.hpp"

namespace zem::survival {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr auto MISSING = std::nullopt;

/// Bone marrow transplants in three risk groups. The figures for them come from R 4.2.2.
std::vector<Observation> transplants() {
    return read_observations({.name = "bmt", .status = "EVENT", .grouped = true});
}

// For samples of two groups; value() throws if there is no test, as with equal times.
double z_of(const std::string& text) {
    return sur_compute_group_scores(sample(text), 2).significance.value().statistic;
}

TEST(SeveralGroups, ChiSquareMatchesR) {
    // (N - 1) R^2 of stats::lm of the Gehan-Mantel scores on the groups
    const GroupComparison result = sur_compute_group_scores(transplants(), 3);
    EXPECT_NEAR(result.significance.value().statistic, 15.492118, 0.0005);
    EXPECT_NEAR(result.significance.value().p, 0.00043244342, 1e-5);
    EXPECT_EQ(result.df, 2);
    // What one case gains from a pair the other loses, so the sums of the groups add up to 0.
    EXPECT_THAT(column(result.groups, &GroupScore::score_sum), ElementsAre(-131, 1556, -1425));
}

TEST(SeveralGroups, TwoGroupsGetACorrectionThatDependsOnTheCensoring) {
    // Scores -4 -2 0 2 4 each time, so the variance is 40 * 2 * 3 / 20.
    const double deviation = std::sqrt(12);
    // The scores of 1 and 2 add up to -6. The correction brings the sum nearer to 0 by 1 without
    // censoring and by 0.5 with it, and leaves a sum of 0 alone.
    EXPECT_DOUBLE_EQ(z_of("1 2 | 3 4 5"), -5 / deviation);
    EXPECT_DOUBLE_EQ(z_of("1 2 | 3 4 5+"), -5.5 / deviation);
    EXPECT_DOUBLE_EQ(z_of("3 4 5+ | 1 2"), 5.5 / deviation);
    EXPECT_EQ(z_of("1 5 | 2 3 4"), 0);
    EXPECT_FALSE(sur_compute_group_scores(sample("1 2 | 3 4 5"), 2).df);
}

TEST(SeveralGroups, EqualTimesGiveNoTest) {
    // Tied deaths score 0 against each other, so the variance is 0 and cannot be divided by.
    EXPECT_FALSE(sur_compute_group_scores(sample("5 5 | 5 5"), 2).significance);
    EXPECT_FALSE(sur_compute_group_scores(sample("5 5 | 5 5 | 5"), 3).significance);
}

TEST(SeveralGroups, ListsTiedDeathsWithEqualScores) {
    // Both deaths at 5 lose to 6+ and 7. Whether 6+ outlives 7 is unknown, so that pair adds
    // nothing and both of them score 2.
    EXPECT_THAT(column(list_group_scores(sample("7 5 | 6+ 5")), &ScoredObservation::score),
                ElementsAre(-2, -2, 2, 2));
}

TEST(TimeSummary, MatchesR) {
    const std::vector<Observation> all = transplants();
    EXPECT_NEAR(summarise_times(of_group(all, 0)).mean.value(), 609.42105, 0.005);
    EXPECT_NEAR(summarise_times(of_group(all, 1)).median.value(), 993.5, 0.002);
    EXPECT_NEAR(summarise_times(of_group(all, 2)).standard_deviation.value(), 767.97655, 0.005);
    EXPECT_NEAR(summarise_times(all).mean.value(), 782.0292, 0.005);
    EXPECT_NEAR(summarise_times(all).standard_deviation.value(), 741.92819, 0.005);
}

TEST(TimeSummary, OfVeryFewTimes) {
    // Censored times count like the others here: the middle one of 1, 4+ and 9 is 4.
    EXPECT_EQ(summarise_times(sample("9 1 4+")).median, 4.0);
    EXPECT_FALSE(summarise_times(sample("9")).standard_deviation);
    EXPECT_FALSE(summarise_times({}).median);
}

TEST(GroupLifeTables, MatchR) {
    // KMsurv::lifetab
    const GroupInterval fourth = group_life_tables(transplants(), 3).at(0).at(3);
    EXPECT_NEAR(fourth.lower_limit, 880.66667, 0.002);
    EXPECT_NEAR(fourth.cumulative.value(), 0.34759582, 1e-5);
}

TEST(GroupLifeTables, ACurveIsUnknownAfterACensoredLastCaseButATrueZeroStays) {
    // The groups share ten intervals over the pooled range of times, so here they are 1 wide and
    // start at 1, 2 and so on up to 10.
    const auto tables = group_life_tables(sample("1 6+ | 1 6 | 10"), 3);
    EXPECT_THAT(column(tables[0], &GroupInterval::surviving),
                ElementsAre(0.5, 1, 1, 1, 1, 1, MISSING, MISSING, MISSING, MISSING));
    // The curve is given at the start of an interval. It is therefore still known in the seventh,
    // one interval longer than the share surviving, which ends with the case censored at 6.
    EXPECT_THAT(column(tables[0], &GroupInterval::cumulative),
                ElementsAre(1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, MISSING, MISSING, MISSING));
    // Once the curve has reached 0, intervals without cases cannot change it.
    EXPECT_THAT(column(tables[1], &GroupInterval::cumulative),
                ElementsAre(1, 0.5, 0.5, 0.5, 0.5, 0.5, 0, 0, 0, 0));
    EXPECT_EQ(tables[2].back().dying, 1);
}

TEST(GroupLifeTables, OfEqualTimesHaveTheirDeathsInTheLastInterval) {
    // The times have no range, so the intervals have no width to sort the deaths by.
    const auto tables = group_life_tables(sample("5 5 | 5"), 2);
    EXPECT_THAT(column(tables[0], &GroupInterval::entering), Each(2));
    EXPECT_EQ(tables[0].back().dying, 2);
    EXPECT_EQ(tables[0].back().surviving, 0);
}

}  // namespace
}  // namespace zem::survival
