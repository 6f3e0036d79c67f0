#pragma once

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// Starts the listing of an analysis with its variables and group codes, unless that is BRIEF.
void mnv_show_variable_list(const DesignSettings& stated);

}  // namespace zem::anova
