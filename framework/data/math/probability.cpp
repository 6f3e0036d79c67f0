#include "framework/data/math/probability.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zem {
namespace {

/// Enough for the series and fractions to settle at any df a test can have: each needs a few
/// times the square root of its largest parameter.
constexpr int MAX_FRACTION_ITERATIONS = 200000;
constexpr double FRACTION_TOLERANCE = 1e-14;

/// Evaluates 1 + t1 / (1 + t2 / (1 + ...)) from the front (Lentz 1976), in extended precision:
/// with millions of error df the terms of the beta fraction lie within 1/df of -1, and their sum
/// with 1 would leave double precision few digits of the tail.
class ContinuedFraction {
public:
    /// Appends a term and tells by what share it changed the value.
    long double append(long double term) {
        numerator_ratio_ = away_from_zero(1 + term / numerator_ratio_);
        denominator_ratio_ = 1 / away_from_zero(1 + term * denominator_ratio_);
        const long double factor = numerator_ratio_ * denominator_ratio_;
        value_ *= factor;
        return std::abs(factor - 1);
    }

    long double value() const { return value_; }

private:
    static long double away_from_zero(long double x) {
        constexpr long double TINY = 1e-300L;
        return std::abs(x) < TINY ? TINY : x;
    }

    long double value_ = 1;
    long double numerator_ratio_ = 1;
    long double denominator_ratio_ = 0;
};

/// The continued fraction of I_x(a, b) (Abramowitz and Stegun 26.5.8), which converges quickly
/// for x < (a + 1) / (a + b + 2). x near 1 is taken from its complement y, whose digits it would
/// lose in double precision.
std::optional<double> dat_beta_fraction(double a, double b, double x, double y) {
    ContinuedFraction fraction;
    const long double la = a;
    const long double lb = b;
    const long double lx = x > 0.5 ? 1 - static_cast<long double>(y) : x;
    for (int m = 0; m < MAX_FRACTION_ITERATIONS; ++m) {
        const long double k = la + 2 * m;
        const long double odd = fraction.append(-(la + m) * (la + lb + m) * lx / (k * (k + 1)));
        const long double even = fraction.append((m + 1) * (lb - m - 1) * lx / ((k + 1) * (k + 2)));
        if (std::max(odd, even) < FRACTION_TOLERANCE) {
            return static_cast<double>(1 / fraction.value());
        }
    }
    return std::nullopt;
}

/// Stirling's correction lgamma(x) - ((x - 1/2) ln x - x + ln(2 pi) / 2), for x >= 10, where the
/// next term of the series is below 1E-12.
double stirling_correction(double x) {
    const double inverse_square = 1 / (x * x);
    return (1.0 / 12 -
            inverse_square * (1.0 / 360 - inverse_square * (1.0 / 1260 - inverse_square / 1680))) /
           x;
}

constexpr double STIRLING_FROM = 10;

/// ln of x^a e^-x / Gamma(a), the factor in front of both forms of the incomplete gamma function.
/// For large a, ln Gamma(a) is taken apart by Stirling's series so that a ln x, x and ln Gamma(a),
/// each near a ln a, do not cancel away the digits of their small sum.
double gamma_front(double a, double x) {
    if (a < STIRLING_FROM) return a * std::log(x) - x - dat_log_gamma(a);
    const double u = (x - a) / a;
    return a * (std::log1p(u) - u) + 0.5 * std::log(a / (2 * std::numbers::pi)) -
           stirling_correction(a);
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

/// ln Gamma(big) - ln Gamma(big + small) without the cancellation of two huge log-gammas.
double log_gamma_ratio(double big, double small) {
    return -(big - 0.5) * std::log1p(small / big) - small * std::log(big + small) + small +
           stirling_correction(big) - stirling_correction(big + small);
}

/// ln B(a, b), accurate to the last digits however large a or b is: the error df of an F test may
/// run into the millions, where ln Gamma(a) - ln Gamma(a + b) would cancel away its own digits.
double log_beta(double a, double b) {
    const double small = std::min(a, b);
    const double big = std::max(a, b);
    if (big < STIRLING_FROM) return dat_log_gamma(a) + dat_log_gamma(b) - dat_log_gamma(a + b);
    if (small < STIRLING_FROM) return dat_log_gamma(small) + log_gamma_ratio(big, small);
    const double sum = a + b;
    // ln(a / (a + b)) as -ln(1 + b / a), which keeps its digits when a / (a + b) is near 1.
    return 0.5 * std::log(2 * std::numbers::pi / sum) - (a - 0.5) * std::log1p(b / a) -
           (b - 0.5) * std::log1p(a / b) + stirling_correction(a) + stirling_correction(b) -
           stirling_correction(sum);
}

/// ln x for x in 0..1, given beside its complement so that neither loses digits near 1.
double log_of_share(double x, double complement) {
    return x > 0.5 ? std::log1p(-complement) : std::log(x);
}

/// I_x(a, b) with y = 1 - x given exactly. Empty when the continued fraction does not settle.
std::optional<double> regularized_beta(double a, double b, double x, double y) {
    if (x <= 0) return 0.0;
    if (y <= 0) return 1.0;
    const double front = std::exp(a * log_of_share(x, y) + b * log_of_share(y, x) - log_beta(a, b));
    if (x < (a + 1) / (a + b + 2)) {
        const auto fraction = dat_beta_fraction(a, b, x, y);
        if (!fraction) return std::nullopt;
        return front * *fraction / a;
    }
    const auto fraction = dat_beta_fraction(b, a, y, x);
    if (!fraction) return std::nullopt;
    return 1 - front * *fraction / b;
}

/// Q(a, x), the upper regularized incomplete gamma function.
double upper_gamma(double a, double x) {
    return x < a + 1 ? 1 - lower_gamma_series(a, x) : upper_gamma_fraction(a, x);
}

}  // namespace

std::optional<double> dat_f_probability(double f, double df1, double df2) {
    if (!(f >= 0 && df1 > 0 && df2 > 0) || std::isinf(df1)) {
        return std::nullopt;
    }
    if (std::isinf(f)) return 0.0;
    // With infinitely many error df the denominator is 1 and df1 F is chi-square on df1 df.
    if (std::isinf(df2)) return upper_gamma(df1 / 2, df1 * f / 2);
    // P(F > f) = I_x(df2 / 2, df1 / 2) with x = df2 / (df2 + df1 f).
    const double denominator = df2 + df1 * f;
    return regularized_beta(df2 / 2, df1 / 2, df2 / denominator, df1 * f / denominator);
}

double dat_chi_square_p(double x, int df) {
    if (std::isnan(x)) return x;
    if (df <= 0 || x <= 0) return 1;
    if (std::isinf(x)) return 0;
    // The upper tail of chi-square on df degrees of freedom is Q(df / 2, x / 2).
    return upper_gamma(df / 2.0, x / 2);
}

double dat_incomplete_beta(double a, double b, double x) {
    if (x < 0 || x >= 1) {
        return 1;
    }
    return regularized_beta(a, b, x, 1 - x).value_or(std::numeric_limits<double>::quiet_NaN());
}

double dat_log_gamma(double x) {
    return std::lgamma(x);
}

double dat_normal_tail(double z, Tail tail) {
    // erfc keeps its relative precision down to the smallest double.
    const double outward = tail == Tail::upper ? z : -z;
    return std::erfc(outward / std::numbers::sqrt2) / 2;
}

}  // namespace zem
