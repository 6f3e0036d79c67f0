/*
 * Turns a probability into a normal deviate with one ratio of polynomials for the centre and
 * another for the tails.
 */
#include "modules/common/stats/normal_quantile.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zem {
namespace {

// The centre thus covers p from 0.08 to 0.92.
constexpr double CENTRE_HALF_WIDTH = 0.42;

// Highest power first.
constexpr std::array CENTRE_NUMERATOR{-25.44106049637, 41.39119773534, -18.61500062529,
                                      2.50662823884};
constexpr std::array CENTRE_DENOMINATOR{3.13082909833, -21.06224101826, 23.08336743743,
                                        -8.47351093090, 1.0};
constexpr std::array TAIL_NUMERATOR{2.32121276858, 4.85014127135, -2.29796479134, -2.78718931138};
constexpr std::array TAIL_DENOMINATOR{1.63706781897, 3.54388924762, 1.0};

// Horner's scheme: the coefficients 2, 3, 4 give (2x + 3)x + 4.
double polynomial(std::span<const double> coefficients, double x) {
    double value = 0;
    for (const double coefficient : coefficients) {
        value = value * x + coefficient;
    }
    return value;
}

}  // namespace

std::optional<double> srg_normal_quantile(double p) {
    // Written as a negation so that NaN is turned away too.
    if (!(p > 0 && p < 1)) {
        return std::nullopt;
    }
    const double q = p - 0.5;
    if (std::abs(q) <= CENTRE_HALF_WIDTH) {
        return q * polynomial(CENTRE_NUMERATOR, q * q) / polynomial(CENTRE_DENOMINATOR, q * q);
    }
    // The smaller tail is used on both sides and the sign of q put back afterwards. For p = 0.975,
    // r = sqrt(-ln 0.025), about 1.92, and the result is about 1.96; p = 0.025 gives its negative.
    const double r = std::sqrt(-std::log(std::min(p, 1 - p)));
    return std::copysign(polynomial(TAIL_NUMERATOR, r) / polynomial(TAIL_DENOMINATOR, r), q);
}

}  // namespace zem
