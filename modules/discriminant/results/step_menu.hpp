#pragma once

#include "framework/data/menus/menu.hpp"
#include "modules/discriminant/results/step_context.hpp"
#include "modules/discriminant/stats/stepwise.hpp"

namespace zem::discriminant {

/// The results of a run as it stands, and the menu of its tables. Enter accepts, to go on.
MenuEnd dsc_show_step_results(const StepwiseRun& run, const StepContext& context);

}  // namespace zem::discriminant
