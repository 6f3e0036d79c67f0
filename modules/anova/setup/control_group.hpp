#pragma once

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// Asks for the code of the isolated control group. After Esc there is none.
void specify_control_group(DesignSettings& stated);

}  // namespace zem::anova
