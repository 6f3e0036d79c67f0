#pragma once

#include <vector>

#include "modules/anova/results/analysis.hpp"
#include "modules/anova/results/effects/test_heading.hpp"
#include "modules/anova/stats/inference/discriminant_functions.hpp"

namespace zem::anova {

/// Shows the tables of a test one after another, as its kind and the output options ask:
/// regression, sphericity, epsilons, the matrices, the univariate and the multivariate tests, and
/// the discriminant functions, which it returns. The caller draws its screen again.
std::vector<DiscriminantFunction> show_test(const Analysis& analysis, const TestMatrices& test,
                                            const TestHeading& heading);

}  // namespace zem::anova
