/*
 * Checks the product-limit estimate of survival and the curves drawn from it, partly against
 * figures from R and partly against small samples that can be worked out by hand. In the sample
 * strings a plus marks a censored time. sur_compute_product_limit turns observations into steps,
 * rows and percentiles, and product_limit_curve then turns that estimate into points on a linear
 * or logarithmic scale. The tests share no state, so their order does not matter.
 */
#include "modules/survival/stats/product_limit.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tests/support/survival_samples.hpp"

namespace zem::survival {
namespace {

using testing::ElementsAre;

// upper_bound finds the first step later than the time, and the one before it is the last step at
// or before that time. Tied deaths have a step apiece, so this picks the survival after the whole
// tie: for 4+ 7 4 2 4 at time 4 it gives 0.4, not 0.8 or 0.6. The steps must be in ascending order
// of time and the first must not lie after the time asked for, since std::prev of the first
// position is undefined.
ProductLimitStep last_step_at(const ProductLimit& estimate, double time) {
    return *std::prev(std::ranges::upper_bound(estimate.steps, time, {}, &ProductLimitStep::time));
}

TEST(ProductLimit, MatchesR) {
    // survival::survfit, R 4.2.2; the percentiles by stats::approx between consecutive deaths.
    const auto cases = read_observations({.name = "tongue", .status = "DELTA"});
    const ProductLimit estimate = sur_compute_product_limit(cases);
    for (const ProductLimitStep& r : {ProductLimitStep{16, 0.78623188, 0.045992838},
                                      ProductLimitStep{62, 0.57037037, 0.055701395},
                                      ProductLimitStep{104, 0.3436297, 0.059378477}}) {
        EXPECT_NEAR(last_step_at(estimate, r.time).survival, r.survival, 1e-5);
        EXPECT_NEAR(last_step_at(estimate, r.time).standard_error, r.standard_error, 2e-6);
    }
    EXPECT_NEAR(estimate.percentiles.at_75.value(), 23.857143, 0.02);
    EXPECT_NEAR(estimate.percentiles.at_50.value(), 72.346939, 0.02);
    EXPECT_NEAR(estimate.percentiles.at_25.value(), 157.64239, 0.02);
    EXPECT_NEAR(count_censoring(cases).percent_complete(), 66.25, 0.006);
}

TEST(ProductLimit, KeepsATimeCensoredAtADeathAtRisk) {
    const ProductLimit estimate = sur_compute_product_limit(sample("4+ 7 4 2 4"));
    // The case censored at 4 is still at risk for both deaths at 4: 4/5 = 0.8 at time 2, then 0.8
    // * 3/4 = 0.6 and 0.6 * 2/3 = 0.4, and the last death leaves 0.
    EXPECT_THAT(column(estimate.steps, &ProductLimitStep::survival), figures({0.8, 0.6, 0.4, 0}));
    // Greenwood's sum divides by zero where the one case still at risk dies. The error has to be a
    // true 0 there, and a NaN would fail this comparison.
    EXPECT_EQ(estimate.steps.back().standard_error, 0);

    const auto order = column(estimate.rows, &ProductLimitRow::observation);
    EXPECT_THAT(column(order, &Observation::case_number), ElementsAre(4, 3, 5, 1, 2));
    // Row 3 is the censored 4+, sorted behind the deaths it ties with.
    EXPECT_FALSE(estimate.rows[3].step);
}

TEST(ProductLimit, PercentilesOnAStepAreItsTime) {
    const SurvivalPercentiles percentiles =
        sur_compute_product_limit(sample("0 3 8 9")).percentiles;
    // Survival is 0.75, 0.5, 0.25 and 0 after the four deaths. Comparing the optional itself tells
    // a percentile at time 0 from a missing one.
    EXPECT_EQ(percentiles.at_75, 0.0);
    EXPECT_DOUBLE_EQ(percentiles.at_50.value(), 3);
    EXPECT_DOUBLE_EQ(percentiles.at_25.value(), 8);
}

TEST(ProductLimit, ACurveThatEndsAtExactlyOneHalfHasAMedianButNoLaterPercentile) {
    // Half of the cases die, so the factors cancel down to 1/2; with 4 deaths, 7/8 * 6/7 * 5/6 *
    // 4/5. Rounding can leave the product slightly above or below 0.5 depending on the count,
    // hence the range of sizes.
    for (int deaths = 4; deaths <= 60; ++deaths) {
        std::vector<Observation> cases;
        for (int time = 1; time <= 2 * deaths; ++time) {
            cases.push_back({.time = static_cast<double>(time), .censored = time > deaths});
        }
        const SurvivalPercentiles percentiles = sur_compute_product_limit(cases).percentiles;
        ASSERT_NEAR(percentiles.at_50.value(), deaths, 1e-9);
        ASSERT_FALSE(percentiles.at_25);
    }
}

// The start at time 0 is no point of the data; a death at 0 and S = 0 are, and are counted.
TEST(ProductLimit, LogarithmicCurvesLeaveOutZerosAndCountThem) {
    const ProductLimit steps = sur_compute_product_limit(sample("0 3 8 9"));
    EXPECT_EQ(product_limit_curve(steps, CurveScale::linear).points.size(), 5);
    EXPECT_EQ(product_limit_curve(steps, CurveScale::linear).left_out, 0);
    const ProductLimitCurve logs = product_limit_curve(steps, CurveScale::log_time);
    // The death at 0 with its 0.75 is gone, but the 0 at time 9 stays because the survival axis is
    // still linear.
    EXPECT_THAT(column(logs.points, &CurvePoint::y), figures({0.5, 0.25, 0}));
    EXPECT_EQ(logs.left_out, 1);

    const auto both = product_limit_curve(steps, CurveScale::log_time_and_survival);
    EXPECT_THAT(column(both.points, &CurvePoint::x), figures({std::log(3), std::log(8)}));
    EXPECT_THAT(column(both.points, &CurvePoint::y), figures({std::log(0.5), std::log(0.25)}));
    EXPECT_EQ(both.left_out, 2);
    EXPECT_EQ(product_limit_curve(sur_compute_product_limit(sample("2 3 5+")),
                                  CurveScale::log_time_and_survival)
                  .left_out,
              0);
}

TEST(ProductLimit, TheCurveRunsFromOneToTheLastFollowUp) {
    // survival::ovarian: R's survfit falls from 1 at 59 days to 0.4967320 at 638, and the last
    // of the patients followed beyond is censored at 1227 (tests/data/survival/plots.R).
    const ProductLimit ovarian =
        sur_compute_product_limit(read_observations({.name = "ovarian", .status = "STATUS"}));
    const std::vector<CurvePoint> curve = product_limit_curve(ovarian, CurveScale::linear).points;
    // The start, 12 steps and a closing point at the last follow-up.
    ASSERT_EQ(curve.size(), 14U);
    EXPECT_EQ(curve.front().x, 0);
    EXPECT_EQ(curve.front().y, 1);
    EXPECT_EQ(curve[1].x, 59);
    EXPECT_NEAR(curve[1].y, 0.9615385, 1e-7);
    EXPECT_EQ(curve.back().x, 1227);
    EXPECT_NEAR(curve.back().y, 0.4967320, 1e-7);

    const std::vector<CurvePoint> logs = product_limit_curve(ovarian, CurveScale::log_time).points;
    EXPECT_DOUBLE_EQ(logs.front().x, std::log(59)) << "no logarithm of time 0";
    EXPECT_DOUBLE_EQ(logs.back().x, std::log(1227));

    // The start lies at 0, or at the first time if that is negative. A censored last time adds a
    // closing point at the survival reached, while a death at the end needs none.
    const struct {
        const char* times;
        std::vector<double> x;
        std::vector<double> y;
    } cases[] = {
        {"-2 3 5+", {-2, -2, 3, 5}, {1, 2.0 / 3, 1.0 / 3, 1.0 / 3}},
        {"4+ 6+", {0, 6}, {1, 1}},
        {"2 7", {0, 2, 7}, {1, 0.5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        const auto points =
            product_limit_curve(sur_compute_product_limit(sample(c.times)), CurveScale::linear)
                .points;
        EXPECT_THAT(column(points, &CurvePoint::x), figures(c.x));
        EXPECT_THAT(column(points, &CurvePoint::y), figures(c.y));
    }
}

}  // namespace
}  // namespace zem::survival
