#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/survival/life_table/settings.hpp"
#include "modules/survival/life_table/setup/setup_frame.hpp"

namespace zem::survival {

inline constexpr SetupFrame LIFE_TABLE_FRAME{.title = "Life Table & Distribution of Survival Times",
                                             .height = 18};

/// The set-up screen, under the caller's help page. It checks the data file first, and after
/// acceptance the output device is open.
MenuEnd sur_edit_life_table_setup(TimeSettings& times, LifeTableSettings& settings);

}  // namespace zem::survival
