#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// The kind of design, its variables and its factors, from the top of the screen.
void mnv_show_design_summary(const Analysis& analysis);

/// The same in full, into the listing.
void mnv_print_design(const Analysis& analysis);

}  // namespace zem::anova
