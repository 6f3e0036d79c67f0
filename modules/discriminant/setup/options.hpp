#pragma once

#include <functional>
#include <span>
#include <string>

#include "framework/data/menus/menu.hpp"
#include "modules/discriminant/settings.hpp"

namespace zem::discriminant {

/// The panel before every stepwise run. `names` are those of the independent variables.
MenuEnd dsc_edit_options(DiscrimOptions& options, std::span<const std::string> names,
                         const std::function<void()>& review_descriptives);

}  // namespace zem::discriminant
