#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// Asks for the contrasts and shows their test. The caller draws its screen again.
void mnv_run_planned_comparisons(const Analysis& analysis);

}  // namespace zem::anova
