#pragma once

#include "modules/survival_regression/settings.hpp"
#include "modules/survival_regression/stats/fit.hpp"

namespace zem::regression {

// The lower part of the options screen while an estimation runs.

/// Takes away the options, or the rows of the pass before.
void clear_iteration_window();

/// Clears the window and heads its columns.
void open_iteration_window(const RegressionSettings& regression);

/// The rows are used in turn; a blank one follows the latest.
void show_iteration(const Iteration& iteration);

}  // namespace zem::regression
