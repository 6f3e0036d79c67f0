#pragma once

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// Asks how many repeated-measures factors there are, then for their labels and levels. The
/// factors get other numbers by this, so none is nested or random afterwards.
void mnv_specify_repeated_measures(DesignSettings& stated);

}  // namespace zem::anova
