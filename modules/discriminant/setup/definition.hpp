#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/discriminant/settings.hpp"

namespace zem::discriminant {

/// The first screen: variables, codes and missing data, above the set-up panel. It is accepted only
/// with a complete definition, and the output is open then.
MenuEnd dsc_define_analysis(DiscrimSpec& spec);

}  // namespace zem::discriminant
