#pragma once

#include "modules/loglinear/results/fit_summary.hpp"

namespace zem::loglinear {

/// Lists the summary of the fit, and offers its tables and plots until Esc.
void run_fit_results(const FittedModel& fitted);

}  // namespace zem::loglinear
