#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/survival_regression/settings.hpp"

namespace zem::regression {

/// The first screen. Accepted when an analysis has been chosen; Esc ends the program.
MenuEnd srg_analysis_menu(Settings& settings);

}  // namespace zem::regression
