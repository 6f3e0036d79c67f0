#pragma once

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// Asks factor by factor whether it is random. After Esc every factor is fixed.
void specify_random_factors(DesignSettings& stated);

}  // namespace zem::anova
