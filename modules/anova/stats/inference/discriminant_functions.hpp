#pragma once

#include <vector>

#include "modules/anova/stats/engine/test_matrices.hpp"

namespace zem::anova {

/// A latent root of E^-1 H and its function of the transformed variables.
struct DiscriminantFunction {
    double root;
    double percent;  ///< of the sum of all roots
    double cumulative_percent;
    std::vector<double> raw;  ///< scaled to an error mean square of 1
    std::vector<double> standardized;
};

/// The functions by descending root, until they explain 99.9 %. There are none for a single
/// variable or a hypothesis of 0. Refused as near singular when the error matrix is.
Outcome<std::vector<DiscriminantFunction>> discriminant_functions(const TestMatrices& test);

}  // namespace zem::anova
