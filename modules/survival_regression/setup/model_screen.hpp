#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/survival_regression/settings.hpp"

namespace zem::regression {

/// The choice of model, variables, censoring codes and strata. It checks the data file first, and
/// is accepted only when an estimation can run; the output device is then open.
MenuEnd srg_edit_regression_model(Settings& settings);

}  // namespace zem::regression
