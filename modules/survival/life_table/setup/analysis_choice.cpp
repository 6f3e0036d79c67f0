/*
 * Runs the opening menu of analyses by passing the caller's AnalysisMenu on to the framework's
 * module menu, and adds the rule for Enter.
 */
#include "modules/survival/life_table/setup/analysis_choice.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/data/menus/module_menu.hpp"

namespace zem::survival {

void sur_warn_no_data_file() {
    con_beep();
    con_show_error_line(" First select a data file.");
}

MenuEnd sur_run_analysis_menu(const AnalysisMenu& menu, MenuState& state) {
    return dat_run_module_menu(
        {.screen = {.menu = menu.items,
                    .draw = menu.draw,
                    .intercept = [](Key key) { return key == Key::enter && !dat_has_data_file(); }},
         .panel_row = menu.panel_row,
         .forget_variables = menu.forget_variables,
         .forgetting_keys = menu.forgetting_keys},
        state);
}

}  // namespace zem::survival
