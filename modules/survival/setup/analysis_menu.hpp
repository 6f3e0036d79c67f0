#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/survival/settings.hpp"

namespace zem::survival {

/// The first screen. After acceptance `settings.analysis` is the one chosen, the data file has been
/// read and the output device is open. Esc leaves the program.
MenuEnd sur_analysis_menu(Settings& settings);

}  // namespace zem::survival
