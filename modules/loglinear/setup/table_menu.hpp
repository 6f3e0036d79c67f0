#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/loglinear/settings.hpp"

namespace zem::loglinear {

/// The module's first screen. It is accepted only with a table that can be tabulated.
MenuEnd llm_specify_table(LoglinSpec& spec);

}  // namespace zem::loglinear
