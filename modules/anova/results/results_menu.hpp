#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// The kinds of output under the description of the design, until Esc.
void mnv_run_results_menu(const Analysis& analysis);

}  // namespace zem::anova
