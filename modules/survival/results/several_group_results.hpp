#pragma once

#include "modules/survival/life_table/data/sample_pass.hpp"
#include "modules/survival/life_table/settings.hpp"

namespace zem::survival {

/// The test of the groups with its summary, and the menu of tables and plots, until Esc.
void sur_several_group_results(const Sample& sample, const TimeSettings& times,
                               const Grouping& grouping);

}  // namespace zem::survival
