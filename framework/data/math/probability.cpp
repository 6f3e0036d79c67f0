#include "framework/data/math/probability.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zem {
namespace {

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

/// ln of x^a e^-x / Gamma(a), the factor in front of both forms of the incomplete gamma function.
double gamma_front(double a, double x) {
    return a * std::log(x) - x - dat_log_gamma(a);
}

/// P(a, x) = x^a e^-x / Gamma(a + 1) * (1 + x / (a + 1) + x^2 / ((a + 1)(a + 2)) + ...), which
/// converges quickly for x < a + 1 (Abramowitz and Stegun 6.5.29).
double lower_gamma_series(double a, double x) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < MAX_FRACTION_ITERATIONS && std::abs(term) > sum * FRACTION_TOLERANCE; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    return sum * std::exp(gamma_front(a, x));
}

/// Q(a, x) = x^a e^-x / Gamma(a) * 1 / (x + 1 - a - 1 (1 - a) / (x + 3 - a - 2 (2 - a) / ...)),
/// Legendre's continued fraction, evaluated from the front (Lentz 1976); it converges for x > a + 1
/// and keeps its relative precision far into the tail.
double upper_gamma_fraction(double a, double x) {
    constexpr double TINY = 1e-300;
    const auto away_from_zero = [](double v) { return std::abs(v) < TINY ? TINY : v; };
    double denominator = x + 1 - a;
    double numerator_ratio = 1 / TINY;
    double denominator_ratio = 1 / away_from_zero(denominator);
    double value = denominator_ratio;
    for (int n = 1; n < MAX_FRACTION_ITERATIONS; ++n) {
        const double term = -n * (n - a);
        denominator += 2;
        denominator_ratio = 1 / away_from_zero(term * denominator_ratio + denominator);
        numerator_ratio = away_from_zero(denominator + term / numerator_ratio);
        const double factor = numerator_ratio * denominator_ratio;
        value *= factor;
        if (std::abs(factor - 1) < FRACTION_TOLERANCE) break;
    }
    return value * std::exp(gamma_front(a, x));
}

/// Beyond this many error df the denominator of F is its expectation, 1, to seven digits, and the
/// log-gammas of the incomplete beta would cancel away their own digits.
constexpr double LARGEST_FINITE_DF2 = 1e7;

double dat_f_tail(double df1, double df2, double f) {
    if (df2 > LARGEST_FINITE_DF2 && df1 <= std::numeric_limits<int>::max()) {
        return dat_chi_square_p(df1 * f, static_cast<int>(df1));
    }
    return dat_incomplete_beta(df2 / 2, df1 / 2, df2 / (df2 + df1 * f));
}

}  // namespace

std::optional<double> dat_f_probability(double f, double df1, double df2) {
    if (!(f >= 0 && df1 >= 1 && df2 >= 1) || std::isinf(df1)) {
        return std::nullopt;
    }
    return dat_f_tail(std::round(df1), std::round(df2), f);
}

double dat_chi_square_p(double x, int df) {
    if (std::isnan(x)) return x;
    if (df <= 0 || x <= 0) return 1;
    if (std::isinf(x)) return 0;
    // The upper tail of chi-square on df degrees of freedom is Q(df / 2, x / 2).
    const double a = df / 2.0;
    const double half = x / 2;
    return half < a + 1 ? 1 - lower_gamma_series(a, half) : upper_gamma_fraction(a, half);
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
