#pragma once

#include "modules/survival_regression/settings.hpp"

namespace zem::regression {

// The graphs behind the g key of the sheets. Both read the data file again. Variables are given by
// their place among the predictors.

/// The place behind the last predictor is the survival time.
void srg_quick_histogram(const Settings& settings, int place);

/// Does nothing unless both are predictors.
void srg_quick_scatterplot(const Settings& settings, int x_place, int y_place);

}  // namespace zem::regression
