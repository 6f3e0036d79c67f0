#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// Asks for an effect and shows its test, then its means.
void run_specific_effect(const Analysis& analysis);

/// Asks for an effect and shows its overall test, then the post-hoc menu.
void run_post_hoc_effect(const Analysis& analysis);

}  // namespace zem::anova
