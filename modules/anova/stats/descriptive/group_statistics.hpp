#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"
#include "modules/common/stats/moments.hpp"

namespace zem::anova {

/// Matrices of a higher order are not displayed.
inline constexpr int MAX_DISPLAYED_ORDER = 100;

/// One variable in one group. The measures of dispersion divide by n - 1 and need two cases.
struct GroupStatistics {
    std::optional<double> mean;
    std::optional<double> variance;
    std::optional<double> standard_deviation;
    std::optional<double> standard_error;
};

GroupStatistics group_statistics(const Moments& group, int variable);
GroupStatistics sample_statistics(std::span<const double> values);

/// Empty for fewer than two cases.
std::optional<SymmetricMatrix> group_covariances(const Moments& group);

/// The within-cell cross products over N less the cells with cases. Empty when that is 0.
std::optional<SymmetricMatrix> pooled_covariances(std::span<const Moments> cells);

/// From covariances or cross products. Empty when either variable has no variance.
std::optional<double> correlation(const SymmetricMatrix& covariances, int i, int j);

}  // namespace zem::anova
