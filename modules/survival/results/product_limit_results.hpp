#pragma once

#include "modules/survival/life_table/data/sample_pass.hpp"
#include "modules/survival/life_table/settings.hpp"

namespace zem::survival {

/// The Kaplan-Meier estimate of the sample: its summary and its menu, until Esc.
void sur_show_product_limit_results(const Sample& sample, const TimeSettings& times);

}  // namespace zem::survival
