#pragma once

#include "modules/survival_regression/settings.hpp"

namespace zem::regression {

/// Set-up, data pass and results of the analysis chosen, until its set-up screen is left with Esc.
void run_analysis(Settings& settings);

}  // namespace zem::regression
