#pragma once

#include <span>

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

enum class HomogeneityTest { univariate, levene, box_m, sen_puri };

/// Shows the test of those variables of a cell, or says why it cannot be made.
void mnv_test_variance_homogeneity(const Analysis& analysis, HomogeneityTest test,
                                   std::span<const int> variables);

}  // namespace zem::anova
