#pragma once

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// Asks factor by factor what it is nested in. After Esc no factor is nested.
void specify_nesting(DesignSettings& stated);

}  // namespace zem::anova
