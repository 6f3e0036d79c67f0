#pragma once

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// The names of the three lists of variables, beside the main menu.
void mnv_show_variable_summary(const AnovaSelection& selection);

/// The factors with their numbers of levels, below the summary.
void mnv_show_factor_levels(const DesignSettings& stated);

}  // namespace zem::anova
