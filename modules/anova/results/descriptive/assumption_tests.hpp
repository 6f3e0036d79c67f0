#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// Asks for a test of homogeneity and its variables, and shows it.
void run_homogeneity_tests(const Analysis& analysis);

/// Asks for a between-groups effect, and tests whether the slopes on the covariates vary with it.
void run_parallelism_test(const Analysis& analysis);

}  // namespace zem::anova
