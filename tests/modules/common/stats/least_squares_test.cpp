/*
 * Checks the straight-line fit against R and at its limits: values far from zero, too few or
 * constant values, and overflow. The fit, the correlation and the standard error are each
 * optional, so a line can exist without the other two.
 */
#include "modules/common/stats/least_squares.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zem {
namespace {

using Values = std::vector<double>;

// R: summary(lm(y1 ~ x1, anscombe)) and cor(anscombe$x1, anscombe$y1).
const Values X{10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5};
const Values Y{8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68};

TEST(LeastSquares, AgreesWithR) {
    const auto fit = srg_least_squares_line(X, Y).value();
    EXPECT_NEAR(fit.line.intercept, 3.0000909, 1e-7);
    EXPECT_NEAR(fit.line.slope, 0.5000909, 1e-7);
    EXPECT_NEAR(fit.correlation.value(), 0.8164205, 1e-7);
    EXPECT_NEAR(fit.standard_error.value(), 1.236603, 1e-6);
    EXPECT_NEAR(fit.standard_error_at(0), 1.1247468, 1e-7);  // that of the intercept
}

TEST(LeastSquares, LosesNoDigitsFarFromZero) {
    // Moving x leaves slope and correlation unchanged, but squares near 1e18 exceed the 53 bits of
    // a double, so raw sums of squares would lose the digits compared here.
    Values shifted = X;
    for (double& x : shifted)
        x += 1e9;
    const auto fit = srg_least_squares_line(shifted, Y).value();
    EXPECT_NEAR(fit.line.slope, 0.5000909, 1e-7);
    EXPECT_NEAR(fit.correlation.value(), 0.8164205, 1e-7);
}

TEST(LeastSquares, TwoPointsOrAConstantGiveALineAndNothingMore) {
    // A constant x gives a flat line at the mean of y, (1 + 2 + 6) / 3 = 3. Three times 0.1 adds
    // up to slightly more than 0.3 in doubles, so constancy must be noticed in spite of rounding.
    const struct {
        Values x, y;
        StraightLine line;
    } cases[] = {{{1, 3}, {5, 1}, {7, -2}},
                 {{0.1, 0.1, 0.1}, {1, 2, 6}, {3, 0}},
                 {{1, 2, 6}, {0.1, 0.1, 0.1}, {0.1, 0}}};
    for (const auto& c : cases) {
        const auto fit = srg_least_squares_line(c.x, c.y).value();
        EXPECT_DOUBLE_EQ(fit.line.intercept, c.line.intercept);
        EXPECT_DOUBLE_EQ(fit.line.slope, c.line.slope);
        EXPECT_FALSE(fit.correlation || fit.standard_error);
    }
}

TEST(LeastSquares, HasNoFitWithoutPointsOrAfterAnOverflow) {
    EXPECT_FALSE(srg_least_squares_line({}, {}));
    // The square of 1e200 is beyond the range of a double.
    EXPECT_FALSE(srg_least_squares_line(Values{1e200, -1e200, 0}, Values{1, 2, 3}));
}

TEST(LeastSquares, NoiseReachesFurtherBelowZeroThanAbove) {
    EXPECT_EQ(without_noise({.slope = -5e-8}).slope, 0);
    EXPECT_EQ(without_noise({.intercept = 5e-9}).intercept, 0);
    EXPECT_EQ(without_noise({.slope = 5e-8}).slope, 5e-8);
}

}  // namespace
}  // namespace zem
