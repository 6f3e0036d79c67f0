#pragma once

#include "modules/survival/settings.hpp"

namespace zem::survival {

/// Set-up screen, data pass and results of the analysis chosen, and round again until Esc on the
/// set-up screen.
void run_analysis(Settings& settings);

}  // namespace zem::survival
