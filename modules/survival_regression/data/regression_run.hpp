#pragma once

#include "modules/survival_regression/settings.hpp"
#include "modules/survival_regression/stats/estimation.hpp"

namespace zem::regression {

/// Reads the data and estimates the model in the lower part of the options screen, stratum by
/// stratum and then pooled. Success or failure has been shown and acknowledged when it returns.
Outcome<RegressionResult> srg_run_regression(const Settings& settings);

}  // namespace zem::regression
