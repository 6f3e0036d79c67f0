#include "modules/anova/stats/descriptive/group_statistics.hpp"

#include <algorithm>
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

std::optional<SymmetricMatrix> group_covariances(const Moments& group) {
    return pooled_covariances({&group, 1});
}

std::optional<SymmetricMatrix> pooled_covariances(std::span<const Moments> cells) {
    std::optional<SymmetricMatrix> pooled;
    std::int64_t df = 0;
    for (const Moments& cell : cells) {
        if (cell.count() < 2) continue;
        if (!pooled) pooled.emplace(cell.variables());
        *pooled += cell.sscp();
        df += cell.count() - 1;
    }
    if (pooled) *pooled *= 1 / static_cast<double>(df);
    return pooled;
}

std::optional<double> correlation(const SymmetricMatrix& covariances, int i, int j) {
    if (covariances(i, i) <= 0 || covariances(j, j) <= 0) return std::nullopt;
    const double r = covariances(i, j) / std::sqrt(covariances(i, i) * covariances(j, j));
    return std::clamp(r, -1.0, 1.0);
}

}  // namespace zem::anova
