#include "modules/survival/stats/product_limit.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tests/support/survival_samples.hpp"

namespace zem::survival {
namespace {

using testing::ElementsAre;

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
    EXPECT_THAT(column(estimate.steps, &ProductLimitStep::survival), figures({0.8, 0.6, 0.4, 0}));
    EXPECT_EQ(estimate.steps.back().standard_error, 0);

    const auto order = column(estimate.rows, &ProductLimitRow::observation);
    EXPECT_THAT(column(order, &Observation::case_number), ElementsAre(4, 3, 5, 1, 2));
    EXPECT_FALSE(estimate.rows[3].step);
}

TEST(ProductLimit, PercentilesOnAStepAreItsTime) {
    const SurvivalPercentiles percentiles =
        sur_compute_product_limit(sample("0 3 8 9")).percentiles;
    EXPECT_EQ(percentiles.at_75, 0.0);
    EXPECT_DOUBLE_EQ(percentiles.at_50.value(), 3);
    EXPECT_DOUBLE_EQ(percentiles.at_25.value(), 8);
}

TEST(ProductLimit, ACurveThatEndsAtExactlyOneHalfHasAMedianButNoLaterPercentile) {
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

TEST(ProductLimit, LogarithmicCurvesLeaveOutZeros) {
    const auto steps = sur_compute_product_limit(sample("0 3 8 9")).steps;
    EXPECT_EQ(product_limit_curve(steps, CurveScale::linear).size(), 4);
    EXPECT_THAT(column(product_limit_curve(steps, CurveScale::log_time), &CurvePoint::y),
                figures({0.5, 0.25, 0}));

    const auto both = product_limit_curve(steps, CurveScale::log_time_and_survival);
    EXPECT_THAT(column(both, &CurvePoint::x), figures({std::log(3), std::log(8)}));
    EXPECT_THAT(column(both, &CurvePoint::y), figures({std::log(0.5), std::log(0.25)}));
}

}  // namespace
}  // namespace zem::survival
