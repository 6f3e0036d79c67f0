/*
 * Fits a straight line to paired values and derives its correlation and errors. A single pass
 * through Moments gives the means and centred sums, and all later figures come from these, not
 * from the points. The fit keeps its count, mean and sum of squares so that errors and the line of
 * standard scores can be computed afterwards.
 */
#include "modules/common/stats/least_squares.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "modules/common/stats/moments.hpp"

namespace zem {
namespace {

// The bounds are not symmetric: -5E-8 becomes 0, while 5E-8 is kept.
double zero_if_noise(double coefficient) {
    constexpr double LOWEST_NOISE = -1e-7;
    constexpr double HIGHEST_NOISE = 1e-8;
    return coefficient > LOWEST_NOISE && coefficient < HIGHEST_NOISE ? 0 : coefficient;
}

}  // namespace

// The error is smallest at the mean of x and grows with the distance from it. Without a standard
// error, value() throws.
double LeastSquaresFit::standard_error_at(double x) const {
    const double deviation = x - x_mean;
    return standard_error.value() *
           std::sqrt(1 / static_cast<double>(count) + deviation * deviation / sxx);
}

std::optional<LeastSquaresFit> srg_least_squares_line(std::span<const double> x,
                                                      std::span<const double> y) {
    assert(x.size() == y.size());
    Moments moments(2);
    for (std::size_t i = 0; i < x.size(); ++i)
        moments.add(std::array{x[i], y[i]});
    const double sxx = moments.sscp()(0, 0);
    const double sxy = moments.sscp()(0, 1);
    const double syy = moments.sscp()(1, 1);

    LeastSquaresFit fit{.count = moments.count(), .x_mean = moments.means()[0], .sxx = sxx};
    fit.line.slope = sxx > 0 ? sxy / sxx : 0;
    fit.line.intercept = moments.means()[1] - fit.line.slope * fit.x_mean;
    // The two sums of squares cannot cancel each other, so one test of the total finds an infinity
    // or NaN in any term.
    if (fit.count == 0 || !std::isfinite(sxx + syy + fit.line.intercept)) return std::nullopt;

    if (fit.count > 2 && sxx > 0 && syy > 0) {
        // Rounding could carry r just past 1, and the root below would then be taken of a negative
        // number.
        const double r = std::clamp(sxy / (std::sqrt(sxx) * std::sqrt(syy)), -1.0, 1.0);
        fit.correlation = r;
        // (1 - r * r) * syy is the residual sum of squares. For x = 1, 2, 3 and y = 1, 2, 2 it is
        // 0.25 * 2/3 = 1/6, and on one degree of freedom the error is about 0.41.
        fit.standard_error = std::sqrt((1 - r * r) * syy / static_cast<double>(fit.count - 2));
    }
    return fit;
}

StraightLine without_noise(StraightLine line) {
    return {.intercept = zero_if_noise(line.intercept), .slope = zero_if_noise(line.slope)};
}

std::optional<StraightLine> standard_score_line(const LeastSquaresFit& fit) {
    // Variation in x implies at least two points, so count - 1 below is not zero.
    if (fit.sxx <= 0) return std::nullopt;
    const double deviation = std::sqrt(fit.sxx / static_cast<double>(fit.count - 1));
    return StraightLine{.intercept = -fit.x_mean / deviation, .slope = 1 / deviation};
}

}  // namespace zem
