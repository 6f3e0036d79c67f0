// Expected points are worked out by hand, or are R's where a test says so.

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.hpp"
#include "modules/survival_regression/stats/cox_curve.hpp"
#include "modules/survival_regression/stats/residuals.hpp"

namespace zem::regression {
namespace {

const double LN2 = std::log(2);

void expect_points(const GraphPoints& actual, const GraphPoints& expected) {
    // Ends this helper on a mismatch, so that the loop does not read past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6) << i;
    }
}

/// The risks are 2, 1, 2, 1, 1 times that at x = origin.
GraphPoints curve_at(double origin, double z) {
    // The coefficient is log 2, so a case one unit above the origin has twice the risk. At time 2
    // a censored case stands before two tied deaths.
    const Cases cases{{3, true, {origin + 1}},
                      {2, false, {origin}},
                      {2, true, {origin + 1}},
                      {1, true, {origin}},
                      {2, true, {origin}}};
    return srg_cox_survival_curve(cases, std::vector{LN2}, std::vector{z});
}

// R: survfit(coxph(Surv(time, status) ~ x, ties = "breslow", init = log(2),
// control = coxph.control(iter.max = 0)), newdata = data.frame(x = z)) for each origin.
TEST(CoxCurve, DependsOnlyOnTheDistanceOfTheCasesFromZ) {
    struct Expected {
        double z;
        double at_1, at_2, at_3;
    };
    // For z = 0.4 the risk is 2^0.4 = 1.3195. The hazard adds 1/7 at time 1, 2/6 at time 2 and 1/2
    // at time 3. After time 1 the survival is exp(-1.3195 / 7) = 0.8282, and after time 3 it is
    // exp(-1.3195 * 0.97619) = 0.2758.
    const Expected table[] = {{0.4, 0.828199567481, 0.533478184496, 0.275796761539},
                              {5, 1.03431731966e-02, 2.41090070179e-07, 2.71311131707e-14}};
    for (const double origin : {0, -60, 60}) {
        for (const auto& [z, at_1, at_2, at_3] : table) {
            SCOPED_TRACE(testing::Message() << origin << " " << z);
            const GraphPoints curve = curve_at(origin, origin + z);
            // One point for each case, in order of time. The censored case at 2 still has the
            // earlier value, and both tied deaths have the value after the two.
            const GraphPoints expected{{1, at_1}, {2, at_1}, {2, at_2}, {2, at_2}, {3, at_3}};
            ASSERT_EQ(curve.size(), expected.size());
            for (std::size_t i = 0; i < curve.size(); ++i) {
                EXPECT_EQ(curve[i].x, expected[i].x) << i;
                // The tolerance is relative, as the values go down to 1e-14.
                EXPECT_NEAR(curve[i].y, expected[i].y, 1e-10 * expected[i].y) << i;
            }
        }
    }
}

TEST(CoxCurve, ExtremeValuesGiveZeroOrOne) {
    // From 2^100 on the hazard is so large that exp of its negative is 0 in a double. At -5000 the
    // factor 2^-5000 itself vanishes and the survival is exactly 1.
    for (const double z : {100.0, 109.0, 1e6}) {
        for (const GraphPoint& point : curve_at(0, z)) {
            EXPECT_EQ(point.y, 0) << z;
        }
    }
    EXPECT_EQ(curve_at(0, -5000).back().y, 1);
}

TEST(Residuals, ExponentialOnesAreRatios) {
    // With slope and constant both log 2 the predicted times are 4 and 2, so 12 gives 12/4 = 3 and
    // 3 gives 3/2. The censored case has no point. The death at time 0 has the residual 0, but
    // drops out of the plot by log time.
    const Cases cases{{12, true, {1}}, {5, false, {0}}, {0, true, {0}}, {3, true, {0}}};
    const auto residuals_for = [&](double slope) {
        return srg_regression_residuals(RegressionModel::exponential, cases,
                                        std::vector{slope, LN2});
    };
    const auto residuals = residuals_for(LN2).value();
    expect_points(residuals_by_predicted(residuals), {{4, 3}, {2, 0}, {2, 1.5}});
    expect_points(residuals_by_log_time(residuals), {{std::log(12), 3}, {std::log(3), 1.5}});
    // The positions are the sums 1/4, 1/4 + 1/3 and 1/4 + 1/3 + 1/2. They start from 4, the number
    // of all cases, although only three have a residual.
    expect_points(residuals_by_exponential_order(residuals, 4),
                  {{3. / 12, 0}, {7. / 12, 1.5}, {13. / 12, 3}});
    // Adding the constant log 2 makes x'b 75.7 here and -75.3 below, both too far out for
    // residuals.
    EXPECT_FALSE(residuals_for(75));
    EXPECT_FALSE(residuals_for(-76));
}

TEST(Residuals, NormalOnesAreDifferencesAndTiesShareTheirRank) {
    // The slope 2 and the constant 100 predict 102 and 100; sigma, 9, does not scale the
    // residuals. The two residuals of -1 share rank 1.5, and (1.5 - 1/3) / (3 + 1/3) = 0.35. The
    // largest has rank 3, which gives 0.8.
    const Cases cases{{104, true, {1}}, {7, false, {0}}, {99, true, {0}}, {101, true, {1}}};
    const auto residuals =
        srg_regression_residuals(RegressionModel::normal, cases, std::vector{2., 100., 9.}).value();
    expect_points(observed_by_predicted(residuals), {{102, 104}, {100, 99}, {102, 101}});
    expect_points(residuals_by_predicted(residuals), {{102, 2}, {100, -1}, {102, -1}});
    // The normal quantiles of 0.35, 0.35 and 0.8.
    expect_points(residuals_by_normal_quantile(residuals),
                  {{-0.3853205, -1}, {-0.3853205, -1}, {0.8416212, 2}});
}

TEST(Graphs, TheConstantCountsTowardsTheSizeLimit) {
    EXPECT_FALSE(is_too_large_to_graph(RegressionModel::cox, 6, 2000));
    EXPECT_TRUE(is_too_large_to_graph(RegressionModel::cox, 6, 2001));
    // Six predictors with 2000 cases still fit for the Cox model, but the constant adds a seventh
    // column here.
    EXPECT_TRUE(is_too_large_to_graph(RegressionModel::exponential, 6, 2000));
}

}  // namespace

}  // namespace zem::regression
