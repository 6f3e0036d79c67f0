#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/survival/life_table/settings.hpp"
#include "modules/survival/life_table/setup/setup_frame.hpp"

namespace zem::survival {

inline constexpr SetupFrame PRODUCT_LIMIT_FRAME{.title = "Product-Limit (Kaplan & Meier) Analysis",
                                                .height = 15};

/// It checks the data file first, and after acceptance the output device is open.
MenuEnd sur_edit_product_limit_setup(TimeSettings& times);

}  // namespace zem::survival
