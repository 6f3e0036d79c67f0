#include "framework/data/math/probability.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zem {
namespace {

constexpr double LARGEST_DF2 = 32000;

constexpr int MAX_FRACTION_ITERATIONS = 5000;
constexpr double FRACTION_TOLERANCE = 1e-14;

/// Beyond these distances from 0 the large tail is 1 and the small tail is 0.
constexpr double LARGE_TAIL_LIMIT = 7.0;
constexpr double SMALL_TAIL_LIMIT = 18.66;

/// Evaluates 1 + t1 / (1 + t2 / (1 + ...)) from the front (Lentz 1976).
class ContinuedFraction {
public:
    /// Appends a term and tells by what share it changed the value.
    double append(double term) {
        numerator_ratio_ = away_from_zero(1 + term / numerator_ratio_);
        denominator_ratio_ = 1 / away_from_zero(1 + term * denominator_ratio_);
        const double factor = numerator_ratio_ * denominator_ratio_;
        value_ *= factor;
        return std::abs(factor - 1);
    }

    double value() const { return value_; }

private:
    static double away_from_zero(double x) {
        constexpr double TINY = 1e-300;
        return std::abs(x) < TINY ? TINY : x;
    }

    double value_ = 1;
    double numerator_ratio_ = 1;
    double denominator_ratio_ = 0;
};

/// The continued fraction of I_x(a, b) (Abramowitz and Stegun 26.5.8), which converges quickly
/// for x < (a + 1) / (a + b + 2).
std::optional<double> dat_beta_fraction(double a, double b, double x) {
    ContinuedFraction fraction;
    for (int m = 0; m < MAX_FRACTION_ITERATIONS; ++m) {
        const double k = a + 2 * m;
        const double odd = fraction.append(-(a + m) * (a + b + m) * x / (k * (k + 1)));
        const double even = fraction.append((m + 1) * (b - m - 1) * x / ((k + 1) * (k + 2)));
        if (std::max(odd, even) < FRACTION_TOLERANCE) {
            return 1 / fraction.value();
        }
    }
    return std::nullopt;
}

double dat_f_tail(double df1, double df2, double f) {
    return dat_incomplete_beta(df2 / 2, df1 / 2, df2 / (df2 + df1 * f));
}

}  // namespace

std::optional<double> dat_f_probability(double f, double df1, double df2) {
    if (!(f >= 0 && df1 >= 1 && df2 >= 1) || std::isinf(df1)) {
        return std::nullopt;
    }
    return dat_f_tail(std::round(df1), std::round(std::min(df2, LARGEST_DF2)), f);
}

double dat_chi_square_p(double x, int df) {
    if (df <= 0) {
        return 1;
    }
    return std::isnan(x) ? x : dat_f_probability(x / df, df, LARGEST_DF2).value_or(1);
}

double dat_incomplete_beta(double a, double b, double x) {
    if (x < 0 || x >= 1) {
        return 1;
    }
    if (x == 0) {
        return 0;
    }
    const double log_beta = dat_log_gamma(a) + dat_log_gamma(b) - dat_log_gamma(a + b);
    const double front = std::exp(a * std::log(x) + b * std::log1p(-x) - log_beta);
    if (x < (a + 1) / (a + b + 2)) {
        const auto fraction = dat_beta_fraction(a, b, x);
        return fraction ? front * *fraction / a : 1;
    }
    const auto fraction = dat_beta_fraction(b, a, 1 - x);
    return fraction ? 1 - front * *fraction / b : 1;
}

double dat_log_gamma(double x) {
    return std::lgamma(x);
}

double dat_normal_tail(double z, Tail tail) {
    const double outward = tail == Tail::upper ? z : -z;
    if (outward > SMALL_TAIL_LIMIT) {
        return 0;
    }
    if (outward < -LARGE_TAIL_LIMIT) {
        return 1;
    }
    return std::erfc(outward / std::numbers::sqrt2) / 2;
}

}  // namespace zem
