#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/survival_regression/settings.hpp"

namespace zem::regression {

/// The row of the screen's hint, on which the data pass reports as well.
inline constexpr int OPTIONS_HINT_ROW = 18;

/// The limits of the iteration, the start values (which begin at 0 each time) and the handling of
/// missing data. The frame and the model stay on the screen for the estimation.
MenuEnd srg_edit_estimation_options(Settings& settings);

}  // namespace zem::regression
