#pragma once

#include "modules/anova/results/analysis.hpp"
#include "modules/anova/stats/engine/test_matrices.hpp"

namespace zem::anova {

/// Compares the means of an effect that is not nested, on the error of its overall `test`.
void mnv_run_post_hoc_tests(const Analysis& analysis, const Effect& effect,
                            const TestMatrices& test);

}  // namespace zem::anova
