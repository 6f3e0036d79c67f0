#pragma once

#include "modules/survival_regression/settings.hpp"
#include "modules/survival_regression/stats/estimation.hpp"

namespace zem::regression {

/// The whole screen but the menu: the model, the counts and the test against the null model.
void draw_summary(const RegressionResult& result, const Settings& settings);

/// The counts and the test, on a new page of the listing.
void print_summary(const RegressionResult& result);

}  // namespace zem::regression
