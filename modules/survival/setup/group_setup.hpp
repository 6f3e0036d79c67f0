#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/survival/life_table/setup/setup_frame.hpp"
#include "modules/survival/settings.hpp"

namespace zem::survival {

inline constexpr SetupFrame TWO_SAMPLES_FRAME{.title = "Comparing Survival in Two Groups",
                                              .height = 16};
inline constexpr SetupFrame SEVERAL_GROUPS_FRAME{.title = "Comparing Survival in Several Groups",
                                                 .height = 16};

/// The screen of the two comparisons; `settings.analysis` says which. It checks the data file
/// first, and after acceptance the output device is open.
MenuEnd sur_edit_group_setup(Settings& settings);

}  // namespace zem::survival
