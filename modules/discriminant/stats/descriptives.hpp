#pragma once

#include "modules/common/algebra/matrix.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

// Means, standard deviations and numbers of cases are members of `GroupStatistics`.

namespace zem::discriminant {

/// W / (N - g).
SymmetricMatrix pooled_covariances(const GroupStatistics& data);

/// T / (N - 1).
SymmetricMatrix total_covariances(const GroupStatistics& data);

/// r_ij = c_ij / sqrt(c_ii c_jj). Needs variances above 0, as those of `GroupStatistics` are.
SymmetricMatrix dsc_make_correlations(const SymmetricMatrix& covariances);

}  // namespace zem::discriminant
