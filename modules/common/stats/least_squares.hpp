#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zem {

struct StraightLine {
    double intercept = 0;
    double slope = 0;

    double at(double x) const { return intercept + slope * x; }
};

struct LeastSquaresFit {
    std::int64_t count;
    double x_mean;
    double sxx;         ///< the sum of the squared deviations of x
    StraightLine line;  ///< level, through the mean of y, when x does not vary

    /// Both need more than two points and some variation in x and in y.
    std::optional<double> correlation;
    std::optional<double> standard_error;  ///< of estimate, on n - 2 degrees of freedom

    /// Of the fitted value at x: s sqrt(1 / n + (x - mean)^2 / Sxx). Needs `standard_error`.
    double standard_error_at(double x) const;
};

/// The regression of y on x. Empty without points, or when a sum is not finite.
std::optional<LeastSquaresFit> srg_least_squares_line(std::span<const double> x,
                                                      std::span<const double> y);

/// The coefficients as they are printed: one between -1E-7 and 1E-8 is taken for rounding noise.
StraightLine without_noise(StraightLine line);

/// z = (x - mean) / sd, on which a normal sample lies in a probability plot. Empty when x does not
/// vary.
std::optional<StraightLine> standard_score_line(const LeastSquaresFit& fit);

}  // namespace zem
