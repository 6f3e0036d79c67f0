/*
 * Scales sums of squares and cross products to covariances, and covariances to correlations.
 */
#include "modules/discriminant/stats/descriptives.hpp"

#include <algorithm>
#include <cmath>

namespace zem::discriminant {

SymmetricMatrix pooled_covariances(const GroupStatistics& data) {
    return data.within_sscp * (1.0 / static_cast<double>(data.within_df()));
}

SymmetricMatrix total_covariances(const GroupStatistics& data) {
    return data.total_sscp() * (1.0 / static_cast<double>(data.cases - 1));
}

SymmetricMatrix dsc_make_correlations(const SymmetricMatrix& covariances) {
    SymmetricMatrix correlations(covariances.order());
    for (int i = 0; i < covariances.order(); ++i) {
        for (int j = 0; j < i; ++j) {
            // Separate roots keep the product in range: two variances of 1e200 would overflow if
            // multiplied first.
            const double scale = std::sqrt(covariances(i, i)) * std::sqrt(covariances(j, j));
            // Rounding can push a near-perfect correlation just past 1.
            correlations(i, j) = std::clamp(covariances(i, j) / scale, -1.0, 1.0);
        }
        correlations(i, i) = 1.0;
    }
    return correlations;
}

}  // namespace zem::discriminant
