#pragma once

#include "modules/survival_regression/settings.hpp"
#include "modules/survival_regression/stats/estimation.hpp"

namespace zem::regression {

/// The summary of the fit and the menu of tables and graphs, until Esc. The summary is printed
/// once, if the report style asks for it.
void srg_show_regression_results(const RegressionResult& result, const Settings& settings);

}  // namespace zem::regression
