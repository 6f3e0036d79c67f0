#pragma once

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// The panel of options. However it is left, they stay as set.
void mnv_set_output_options(OutputOptions& options);

}  // namespace zem::anova
