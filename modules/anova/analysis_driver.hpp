#pragma once

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// Builds the design that the main menu has stated, reads the data and runs the results menu.
/// A step that fails says why and ends the analysis.
void mnv_run_analysis(Settings& settings);

}  // namespace zem::anova
