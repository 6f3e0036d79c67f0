/*
 * Derives means, dispersions, covariances and correlations from accumulated `Moments`. Raw values
 * are first added to a one-variable `Moments`, so that both entry points share the same formulas.
 * Results that too few cases leave undefined are empty optionals, not zeros.
 */
#include "modules/anova/stats/descriptive/group_statistics.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace zem::anova {

GroupStatistics group_statistics(const Moments& group, int variable) {
    if (group.count() == 0) return {};
    const double mean = group.means()[variable];
    if (group.count() == 1) return {.mean = mean};

    const auto n = static_cast<double>(group.count());
    const double variance = group.sscp()(variable, variable) / (n - 1);
    return {.mean = mean,
            .variance = variance,
            .standard_deviation = std::sqrt(variance),
            .standard_error = std::sqrt(variance / n)};
}

GroupStatistics sample_statistics(std::span<const double> values) {
    Moments moments(1);
    for (const double value : values) {
        moments.add(std::array{value});
    }
    return group_statistics(moments, 0);
}

std::optional<SymmetricMatrix> group_covariances(const Moments& group) {
    return pooled_covariances({&group, 1});
}

std::optional<SymmetricMatrix> pooled_covariances(std::span<const Moments> cells) {
    std::optional<SymmetricMatrix> pooled;
    std::int64_t df = 0;
    for (const Moments& cell : cells) {
        // A cell with one case has no variation and adds no degrees of freedom: cells of 3, 1 and
        // 2 cases give 2 + 1 = 3.
        if (cell.count() < 2) continue;
        if (!pooled) pooled.emplace(cell.variables());
        *pooled += cell.sscp();
        df += cell.count() - 1;
    }
    // A matrix exists only if some cell had two cases, so df is at least 1 here.
    if (pooled) *pooled *= 1 / static_cast<double>(df);
    return pooled;
}

std::optional<double> correlation(const SymmetricMatrix& covariances, int i, int j) {
    if (covariances(i, i) <= 0 || covariances(j, j) <= 0) return std::nullopt;
    // The product of the variances themselves may overflow or vanish.
    const double scale = std::sqrt(covariances(i, i)) * std::sqrt(covariances(j, j));
    // Rounding can carry the quotient slightly past 1, where `atanh` would give NaN. A common
    // divisor cancels out, so cross products serve as well as covariances.
    return std::clamp(covariances(i, j) / scale, -1.0, 1.0);
}

}  // namespace zem::anova
