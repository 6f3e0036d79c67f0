#pragma once

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// Starts the design afresh from an independent and a dependent list; after Esc there are none.
void mnv_enter_variable_lists(Settings& settings);

/// The codes that make the levels of every between factor; after Esc there are none.
void mnv_enter_group_codes(DesignSettings& stated);

}  // namespace zem::anova
