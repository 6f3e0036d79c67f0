#pragma once

#include "modules/survival/life_table/data/life_table_pass.hpp"
#include "modules/survival/life_table/results/life_table_form.hpp"
#include "modules/survival/life_table/settings.hpp"

namespace zem::survival {

/// The summary and the menu of sheets and plots, until Esc. The model chosen stays in `settings`.
void sur_show_life_table_results(const LifeTableResult& result, const TimeSettings& times,
                                 LifeTableSettings& settings, const LifeTableForm& form);

}  // namespace zem::survival
