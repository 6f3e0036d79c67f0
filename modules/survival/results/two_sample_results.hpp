#pragma once

#include "modules/survival/life_table/data/sample_pass.hpp"
#include "modules/survival/life_table/settings.hpp"

namespace zem::survival {

/// The summary of two groups and the menu of their tests and life table, until Esc.
void sur_two_sample_results(const Sample& sample, const TimeSettings& times,
                            const Grouping& grouping);

}  // namespace zem::survival
