#pragma once

#include <vector>

#include "modules/anova/results/analysis.hpp"
#include "modules/anova/results/effects/test_heading.hpp"
#include "modules/anova/stats/inference/discriminant_functions.hpp"

namespace zem::anova {

/// Shows the roots of a test with their coefficients. Returns the functions shown, if any.
std::vector<DiscriminantFunction> mnv_show_discriminant_functions(const Analysis& analysis,
                                                                  const TestMatrices& test,
                                                                  const TestHeading& heading);

}  // namespace zem::anova
