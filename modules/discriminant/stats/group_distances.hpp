#pragma once

#include <optional>
#include <vector>

#include "modules/discriminant/stats/f_test.hpp"
#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {

/// How far apart the centroids of two groups lie. A group has no test against itself.
struct GroupDistance {
    /// Mahalanobis' D^2 = N d' W^-1 d. The divisor of W is N here, but N - g for a case.
    double squared_distance = 0.0;
    /// Hotelling's F = (N - q - g + 1) D^2 n_i n_j / (N q (n_i + n_j)).
    std::optional<double> f;
    std::optional<double> p;
};

struct GroupDistances {
    DegreesOfFreedom df;                            ///< (q, N - q - g + 1)
    std::vector<std::vector<GroupDistance>> pairs;  ///< g by g, symmetric
};

/// The distances between all groups. Needs an entered variable.
GroupDistances group_distances(const Model& model);

}  // namespace zem::discriminant
