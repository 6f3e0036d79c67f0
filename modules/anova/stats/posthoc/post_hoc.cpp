#include "modules/anova/stats/posthoc/post_hoc.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>

#include "framework/data/math/probability.hpp"
#include "modules/anova/stats/posthoc/studentized_range.hpp"

namespace zem::anova {
namespace {

bool has_cases(const ComparedMean& mean) {
    return mean.count > 0;
}

int count_with_cases(std::span<const ComparedMean> means) {
    return static_cast<int>(std::ranges::count_if(means, has_cases));
}

std::vector<int> table_order(PostHocMethod method, std::span<const ComparedMean> means) {
    std::vector<int> order(means.size());
    std::iota(order.begin(), order.end(), 0);
    if (is_multiple_range_test(method)) {
        std::ranges::stable_sort(order, [&](int a, int b) {
            return has_cases(means[a]) && (!has_cases(means[b]) || means[a].mean < means[b].mean);
        });
    }
    return order;
}

/// The squared difference over its variance. Spjotvoll and Stoline (1973) give both means the
/// smaller count.
double t_squared(PostHocMethod method, const ComparedMean& a, const ComparedMean& b,
                 double mean_square) {
    const auto n_a = static_cast<double>(a.count);
    const auto n_b = static_cast<double>(b.count);
    const double weight =
        method == PostHocMethod::tukey_unequal_n ? 2 / std::min(n_a, n_b) : 1 / n_a + 1 / n_b;
    const double difference = a.mean - b.mean;
    return difference * difference / (mean_square * weight);
}

/// The p-level of a pair that is judged as one of `family` means.
std::optional<double> p_level(PostHocMethod method, double t2, int family, double df) {
    if (method == PostHocMethod::lsd) return dat_f_probability(t2, 1, df);
    if (method == PostHocMethod::scheffe) {
        return dat_f_probability(t2 / (family - 1), family - 1, df);
    }
    const auto tails = mnv_studentized_range_tails(std::sqrt(2 * t2), df, family);
    if (!tails) return std::nullopt;
    // Duncan protects a range of r means at (1 - alpha)^(r - 1); this solves that for alpha,
    // 1 - (1 - P(Q > q))^(1 / (r - 1)), without subtracting from 1.
    if (method == PostHocMethod::duncan) {
        return -std::expm1(std::log1p(-tails->above) / (family - 1));
    }
    return tails->above;
}

double harmonic_mean_count(std::span<const ComparedMean> means) {
    double reciprocals = 0;
    for (const ComparedMean& mean : means) {
        if (has_cases(mean)) reciprocals += 1 / static_cast<double>(mean.count);
    }
    return count_with_cases(means) / reciprocals;
}

}  // namespace

PostHocTable mnv_compute_post_hoc_probabilities(PostHocMethod method,
                                                std::span<const ComparedMean> means,
                                                const PostHocError& error) {
    PostHocTable table{.order = table_order(method, means)};
    table.p.assign(means.size(), std::vector<std::optional<double>>(means.size()));
    if (!(error.mean_square > 0)) return table;

    const int k = count_with_cases(means);
    for (int i = 0; i < std::ssize(means); ++i) {
        for (int j = 0; j < i; ++j) {
            const ComparedMean& a = means[table.order[i]];
            const ComparedMean& b = means[table.order[j]];
            if (!has_cases(a) || !has_cases(b)) continue;
            const int family = is_multiple_range_test(method) ? i - j + 1 : k;
            const double t2 = t_squared(method, a, b, error.mean_square);
            table.p[i][j] = table.p[j][i] = p_level(method, t2, family, error.df);
        }
    }
    return table;
}

std::vector<std::optional<double>> mnv_critical_ranges(PostHocMethod method,
                                                       std::span<const ComparedMean> means,
                                                       const PostHocError& error, double alpha) {
    assert(is_multiple_range_test(method));
    const int steps = std::max(count_with_cases(means) - 1, 0);
    std::vector<std::optional<double>> ranges(steps);
    if (steps == 0 || !(error.mean_square > 0)) return ranges;

    const double standard_error = std::sqrt(error.mean_square / harmonic_mean_count(means));
    for (int step = 1; step <= steps; ++step) {
        const double level = std::pow(1 - alpha, method == PostHocMethod::duncan ? step : 1);
        if (const auto q = mnv_studentized_range_quantile(level, error.df, step + 1)) {
            ranges[step - 1] = *q * standard_error;
        }
    }
    return ranges;
}

}  // namespace zem::anova
