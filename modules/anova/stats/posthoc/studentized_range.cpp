#include "modules/anova/stats/posthoc/studentized_range.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// Both integrands are smooth and die away at both ends. For such functions the trapezoidal rule
// converges geometrically once the step is near the width of the peak.

namespace zem::anova {
namespace {

constexpr double LOWEST_QUANTILE = 0.90;
constexpr double HIGHEST_QUANTILE = 0.99;
constexpr double QUANTILE_SLACK = 1e-7;  // lets 1 - alpha pass at the limits despite rounding

double normal_below(double z) {
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

/// Several times faster than std::pow, in the innermost loop.
double whole_power(double base, int exponent) {
    double result = 1;
    for (; exponent > 0; exponent /= 2, base *= base) {
        if (exponent % 2 == 1) result *= base;
    }
    return result;
}

/// One position of the largest of the normal values.
struct Node {
    double z;
    double below;   ///< Phi(z)
    double weight;  ///< phi(z) dz
};

auto make_nodes() {
    constexpr double FIRST = -5.6;
    constexpr double STEP = 0.2;
    std::array<Node, 67> nodes{};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double z = FIRST + STEP * static_cast<double>(i);
        const double density = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
        nodes[i] = {.z = z, .below = normal_below(z), .weight = density * STEP};
    }
    return nodes;
}

/// P(range of r standard normal values < w) = r Int phi(z) (Phi(z) - Phi(z - w))^(r - 1) dz.
double range_probability(double w, int r) {
    static const auto NODES = make_nodes();
    double sum = 0;
    for (const Node& node : NODES) {
        sum += node.weight * whole_power(node.below - normal_below(node.z - w), r - 1);
    }
    return r * sum;
}

/// The mean of range_probability(q s) over s = sqrt(chi-square / df), integrated in t = ln s,
/// whose density is 2 h^h / Gamma(h) exp(2 h t - h s^2) with h = df / 2.
double mean_over_error_estimates(double q, double df, int r) {
    constexpr double NEGLIGIBLE = 1e-12;
    const double h = df / 2;
    const double log_constant = std::numbers::ln2 + h * std::log(h) - std::lgamma(h);
    // The peak is narrowest for small q, with a standard deviation of 1 / sqrt(2 (df + r - 1)).
    const double step = 0.8 / std::sqrt(2 * (df + r) + 30);
    const auto term_at = [&](int node) {
        const double t = node * step;
        const double s = std::exp(t);
        return std::exp(log_constant + df * t - h * s * s) * range_probability(q * s, r);
    };

    double sum = term_at(0);
    for (const int direction : {1, -1}) {
        for (int node = direction;; node += direction) {
            const double term = term_at(node);
            sum += term;
            if (!(term > NEGLIGIBLE * sum)) break;
        }
    }
    return sum * step;
}

bool is_distribution(double df, int means) {
    return df >= 1 && means >= 2;
}

double probability(double q, double df, int means) {
    if (q <= 0) return 0;
    const double p = df > LARGEST_FINITE_RANGE_DF ? range_probability(q, means)
                                                  : mean_over_error_estimates(q, df, means);
    return std::clamp(p, 0.0, 1.0);
}

}  // namespace

std::optional<double> mnv_studentized_range_probability(double q, double df, int means) {
    if (!is_distribution(df, means) || std::isnan(q)) return std::nullopt;
    return probability(q, df, means);
}

std::optional<double> mnv_studentized_range_quantile(double p, double df, int means) {
    const bool offered =
        p >= LOWEST_QUANTILE - QUANTILE_SLACK && p <= HIGHEST_QUANTILE + QUANTILE_SLACK;
    if (!offered || !is_distribution(df, means)) return std::nullopt;

    double low = 2;  // below the smallest quantile offered, 2.326
    while (probability(2 * low, df, means) < p)
        low *= 2;
    double high = 2 * low;
    while (high - low > 1e-8 * low) {
        const double middle = (low + high) / 2;
        (probability(middle, df, means) < p ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace zem::anova
