#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// "Descriptive Statistics & Graphs", until Esc.
void mnv_run_descriptive_menu(const Analysis& analysis);

}  // namespace zem::anova
