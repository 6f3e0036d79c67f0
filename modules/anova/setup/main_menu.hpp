#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/anova/settings.hpp"

namespace zem::anova {

/// The data file, the variables and the design. Accepted when there is something to analyse.
MenuEnd mnv_run_main_menu(Settings& settings);

}  // namespace zem::anova
