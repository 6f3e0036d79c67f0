/*
 * Checks the tests that compare two groups of survival times, against R on a real data set and by
 * hand on samples of a few cases. PooledSample brings both groups into one order of time, and the
 * Gehan, logrank, Peto, F and Cox-Mantel tests start from it. A small sample that mixes ties with
 * censoring checks scores and risk sets row by row. Where the scores have no spread, the
 * significance must be empty.
 */
#include "modules/survival/stats/two_samples.hpp"

#include "framework/data/math/calendar.hpp"
#include "tests/support/survival_samples.hpp"

namespace zem::survival {
namespace {

using testing::ElementsAre;

/// Days to the first infection in chronic granulomatous disease, placebo against treatment.
PooledSample infections() {
    const test::CsvTable csv("survival/cgd");
    std::vector<Observation> cases;
    for (std::size_t row = 0; row < csv.rows(); ++row) {
        const auto cell = [&](const std::string& name) {
            return static_cast<int>(csv.at(row, name).value());
        };
        const auto day = [&](const std::string& prefix) {
            const int year = cell(prefix + "YEAR");
            // Dates become day numbers, so that their difference is a time in days. A year written
            // as 89 is read as 1989.
            return dat_julian_day(cell(prefix + "MONTH"), cell(prefix + "DAY"),
                                  year < 100 ? year + 1900 : year)
                .value();
        };
        cases.push_back({.time = static_cast<double>(day("E") - day("B")),
                         .censored = cell("INFECTED") == 0,
                         .group = cell("TREAT")});
    }
    return PooledSample(cases);
}

/// In order: 1+ 2 2 2+ 5 7+, with a case censored before any death and one at a tie of deaths.
PooledSample small_sample() {
    return PooledSample(sample("1+ 2 5 | 2+ 2 7+"));
}

TEST(TwoSamples, ScoreTestsMatchR) {
    // R 4.2.2: Gehan's scores, survival::coxph martingale residuals and survival::survfit,
    // each with the permutation variance.
    const PooledSample cases = infections();
    const ScoreStatistic gehan = sur_gehan_test(cases).statistic;
    EXPECT_NEAR(gehan.first_group_sum, -971, 0.01);
    // Gehan's scores are low for early deaths and the logrank scores are high, so the same finding
    // has opposite signs here and below. The probabilities are one-sided.
    EXPECT_NEAR(gehan.significance.value().statistic, -2.9975943, 0.0001);
    EXPECT_NEAR(gehan.significance.value().p, 0.0013605984, 1e-5);

    const Significance logrank = sur_logrank_test(cases).statistic.significance.value();
    EXPECT_NEAR(logrank.statistic, 3.3555128, 0.0001);
    EXPECT_NEAR(logrank.p, 0.00039608989, 1e-5);

    EXPECT_NEAR(sur_peto_test(cases).statistic.significance.value().statistic, 3.3271277, 0.0001);
}

TEST(TwoSamples, FTestMatchesR) {
    // R 4.2.2: the ratio of the exponential means.
    const CoxFTest test = sur_cox_f_test(infections()).value();
    EXPECT_NEAR(test.first_mean, 456.6, 0.02);
    EXPECT_NEAR(test.second_mean, 1225.5714, 0.02);
    EXPECT_NEAR(test.f, 2.6841249, 0.0001);
    EXPECT_NEAR(test.p.value(), 0.00068636574, 1e-5);
}

TEST(TwoSamples, CoxMantelTestMatchesR) {
    // survival::survdiff, R 4.2.2
    const CoxMantelTest test = sur_cox_mantel_test(infections());
    EXPECT_NEAR(test.information, 10.449128, 0.0002);
    EXPECT_NEAR(test.u, -11.076958, 0.0002);
    // This is -11.076958 / sqrt(10.449128).
    EXPECT_NEAR(test.significance.value().statistic, -3.4267347, 0.0001);
}

TEST(TwoSamples, ListsTheScoreOfEveryObservation) {
    const GehanTest gehan = sur_gehan_test(small_sample());
    // The first list less the second gives Gehan's scores 0 -3 -3 2 1 3, which add up to 0.
    EXPECT_THAT(column(gehan.ranks, &GehanRanks::r1), ElementsAre(1, 1, 1, 3, 3, 4));
    EXPECT_THAT(column(gehan.ranks, &GehanRanks::r2), ElementsAre(1, 4, 4, 1, 2, 1));
    // The hazards 2/5 at time 2 and 1/2 at time 5 accumulate to 0.4 and 0.9. A death scores 1 less
    // that sum and a censored case 0 less it: 1 - 0.9 = 0.1 for the 5, -0.9 for the 7+.
    EXPECT_THAT(column(sur_logrank_test(small_sample()).rows, &ScoredObservation::score),
                figures({0, 0.6, 0.6, -0.4, 0.1, -0.9}));
    // Survival falls to 0.6 and then 0.3. A death scores the survival before and after it less 1,
    // so 0.6 + 0.3 - 1 = -0.1 for the 5; a censored case scores the survival less 1.
    EXPECT_THAT(column(sur_peto_test(small_sample()).rows, &ScoredObservation::score),
                figures({0, 0.6, 0.6, -0.4, -0.1, -0.7}));
}

TEST(TwoSamples, ListsTheRiskSetAtEveryTimeOfDeath) {
    const std::vector<EventTime> events = sur_cox_f_test(small_sample()).value().events;
    EXPECT_THAT(column(events, &EventTime::time), ElementsAre(2, 5));
    // The 2+ is still at risk at time 2, while the 1+ has left.
    EXPECT_THAT(column(events, &EventTime::at_risk), ElementsAre(5, 2));
    EXPECT_THAT(column(events, &EventTime::failures), ElementsAre(2, 1));
    EXPECT_THAT(column(events, &EventTime::survival_before), figures({1, 0.6}));

    const std::vector<RiskShare> shares = sur_cox_mantel_test(small_sample()).rows;
    // The second group's part of the risk set: 2+ 2 7+ out of 5 cases, then 7+ out of 2.
    EXPECT_THAT(column(shares, &RiskShare::at_risk), ElementsAre(3, 1));
    EXPECT_THAT(column(shares, &RiskShare::proportion), figures({0.6, 0.5}));
}

TEST(TwoSamples, TiesComeInTheOrderOfTheExchangeSort) {
    // The shortest time changes places with the first case, which so passes its equal.
    const PooledSample pooled(sample("3 | 3 1"));
    const auto rows = column(sur_gehan_test(pooled).rows, &ScoredObservation::observation);
    // A stable sort would give 3, 1, 2.
    EXPECT_THAT(column(rows, &Observation::case_number), ElementsAre(3, 2, 1));
}

TEST(TwoSamples, PetosTestWithoutCensoringIsGehans) {
    const ScoreTest test = sur_peto_test(PooledSample(sample("1 2 | 3 4")));
    // Early deaths score low here, on Gehan's scale, whereas Peto's own scores would be 0.75 0.25
    // -0.25 -0.75.
    EXPECT_THAT(column(test.rows, &ScoredObservation::score), ElementsAre(-3, -1, 1, 3));
    EXPECT_EQ(test.statistic.sum_of_squares, 20);
    // 20 * 2 * 2 / (4 * 3), from the sum of squares and the sizes of the groups.
    EXPECT_DOUBLE_EQ(test.statistic.variance, 20.0 / 3);
}

TEST(TwoSamples, FTestPutsTheLargerMeanOnTopUnlessOneIsZero) {
    const CoxFTest test = sur_cox_f_test(PooledSample(sample("1 3 | 2 4 6"))).value();
    // The means are 2 and 4, so the ratio is 4 / 2. The 6 and 4 below are twice the deaths, with
    // the group on top first.
    EXPECT_EQ(test.f, 2);
    EXPECT_EQ(test.df1, 6);
    EXPECT_EQ(test.df2, 4);

    // A first mean of 0 stays on top and gives 0 / 3, as turning the ratio over would divide by 0.
    // With the 0 in the second group there is no result.
    EXPECT_EQ(sur_cox_f_test(PooledSample(sample("0 0 | 2 4"))).value().f, 0);
    EXPECT_FALSE(sur_cox_f_test(PooledSample(sample("2 4 | 0 0"))));
}

TEST(TwoSamples, ALastDeathAloneAtRiskAddsNoVariance) {
    // At time 1 the groups have equal shares, which adds 0.5 * 0.5. At time 2 one case is left
    // with a share of 1, and the factor for ties would be 0 / 0.
    EXPECT_DOUBLE_EQ(sur_cox_mantel_test(PooledSample(sample("1 | 2"))).information, 0.25);
}

TEST(TwoSamples, EqualTimesGiveNoStatistic) {
    const PooledSample equal(sample("5 5 5 | 5 5 5"));
    EXPECT_FALSE(sur_gehan_test(equal).statistic.significance);
    EXPECT_FALSE(sur_logrank_test(equal).statistic.significance);
    EXPECT_FALSE(sur_peto_test(equal).statistic.significance);
    EXPECT_FALSE(sur_cox_mantel_test(equal).significance);
}

}  // namespace
}  // namespace zem::survival
