#include "modules/anova/stats/posthoc/studentized_range.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// Both integrands are smooth and die away at both ends. For such functions the trapezoidal rule
// converges geometrically once the step is near the width of the peak.

namespace zem::anova {
namespace {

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

constexpr double FIRST_NODE = -8.6;  // phi(z) Phi(z) is below 1E-33 there
constexpr double NODE_STEP = 0.2;
/// Beyond z = 8.6 the density is negligible for the body of the distribution; its upper tail at
/// a range w lives near z = w / 2, so nodes run that far beyond it too.
constexpr double NODES_BEYOND = 8.6;
constexpr double LAST_NODE = 40;  // beyond w = 63 the upper tail is below the smallest double

const std::vector<Node>& nodes() {
    static const std::vector<Node> all = [] {
        std::vector<Node> made;
        for (double z = FIRST_NODE; z <= LAST_NODE; z += NODE_STEP) {
            const double density = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
            made.push_back({.z = z, .below = normal_below(z), .weight = density * NODE_STEP});
        }
        return made;
    }();
    return all;
}

/// P(R < w) = r Int phi(z) (Phi(z) - Phi(z - w))^(r - 1) dz for the range R of r standard
/// normal values, and P(R > w) = r Int phi(z) (Phi(z)^(r - 1) - (Phi(z) - Phi(z - w))^(r - 1)) dz,
/// whose bracket is formed as Phi(z)^(r - 1) (1 - (1 - ratio)^(r - 1)) with ratio =
/// Phi(z - w) / Phi(z), so that a far upper tail keeps its digits.
RangeTails range_tails(double w, int r) {
    RangeTails tails{.below = 0, .above = 0};
    const double last = std::max(NODES_BEYOND, w / 2 + NODES_BEYOND);
    for (const Node& node : nodes()) {
        if (node.z > last) break;
        const double ratio = normal_below(node.z - w) / node.below;
        const double log_share = (r - 1) * std::log1p(-ratio);
        const double front = node.weight * whole_power(node.below, r - 1);
        tails.below += front * std::exp(log_share);
        tails.above -= front * std::expm1(log_share);
    }
    tails.below *= r;
    tails.above *= r;
    return tails;
}

/// The mean of range_tails(q s) over s = sqrt(chi-square / df), integrated in t = ln s,
/// whose density is 2 h^h / Gamma(h) exp(2 h t - h s^2) with h = df / 2. Each tail is summed
/// until its own terms are negligible, so that a tiny upper tail keeps its relative precision.
RangeTails mean_over_error_estimates(double q, double df, int r) {
    constexpr double NEGLIGIBLE = 1e-12;
    const double h = df / 2;
    const double log_constant = std::numbers::ln2 + h * std::log(h) - std::lgamma(h);
    // The peak is narrowest for small q, with a standard deviation of 1 / sqrt(2 (df + r - 1)).
    const double step = 0.8 / std::sqrt(2 * (df + r) + 30);
    const auto terms_at = [&](int node) {
        const double t = node * step;
        const double s = std::exp(t);
        const double density = std::exp(log_constant + df * t - h * s * s);
        const RangeTails tails = range_tails(q * s, r);
        return RangeTails{.below = density * tails.below, .above = density * tails.above};
    };

    RangeTails sum = terms_at(0);
    for (const int direction : {1, -1}) {
        for (int node = direction;; node += direction) {
            const RangeTails terms = terms_at(node);
            sum.below += terms.below;
            sum.above += terms.above;
            if (!(terms.below > NEGLIGIBLE * sum.below) && !(terms.above > NEGLIGIBLE * sum.above))
                break;
        }
    }
    return {.below = sum.below * step, .above = sum.above * step};
}

bool is_distribution(double df, int means) {
    return df >= 1 && means >= 2;
}

RangeTails tails(double q, double df, int means) {
    if (q <= 0) return {.below = 0, .above = 1};
    const RangeTails found =
        std::isinf(df) ? range_tails(q, means) : mean_over_error_estimates(q, df, means);
    return {.below = std::clamp(found.below, 0.0, 1.0), .above = std::clamp(found.above, 0.0, 1.0)};
}

}  // namespace

std::optional<RangeTails> mnv_studentized_range_tails(double q, double df, int means) {
    if (!is_distribution(df, means) || std::isnan(q)) return std::nullopt;
    return tails(q, df, means);
}

std::optional<double> mnv_studentized_range_probability(double q, double df, int means) {
    const auto found = mnv_studentized_range_tails(q, df, means);
    if (!found) return std::nullopt;
    return found->below;
}

std::optional<double> mnv_studentized_range_quantile(double p, double df, int means) {
    if (!(p > 0 && p < 1) || !is_distribution(df, means)) return std::nullopt;
    const auto below = [&](double q) { return tails(q, df, means).below; };

    // Bracket the quantile between two powers of 2, then halve the bracket.
    double high = 1;
    while (below(high) < p)
        high *= 2;
    double low = high / 2;
    if (below(low) >= p) low = 0;
    while (high - low > 1e-8 * high) {
        const double middle = (low + high) / 2;
        (below(middle) < p ? low : high) = middle;
    }
    return (low + high) / 2;
}

}  // namespace zem::anova
