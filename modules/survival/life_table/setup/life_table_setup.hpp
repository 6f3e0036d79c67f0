#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/survival/life_table/settings.hpp"

namespace zem::survival {

/// The screen "Life Table & Distribution of Survival Times", under the caller's help page. It
/// checks the data file first, and after acceptance the output device is open.
MenuEnd sur_edit_life_table_setup(TimeSettings& times, LifeTableSettings& settings);

}  // namespace zem::survival
