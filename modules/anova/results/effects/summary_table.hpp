#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// Tests every effect and shows one row for each, until Esc. F10 opens the means of a row, and F7
/// sets the p-level up to which rows are marked.
void show_summary_of_effects(const Analysis& analysis);

}  // namespace zem::anova
