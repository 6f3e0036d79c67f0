/*
 * Runs the first screen, where the user picks life table fitting or regression. The choices of
 * variables are cleared on entry, then the shared survival menu takes over and calls back for the
 * items, the drawing and the forgetting of variables. The outcome of that menu is returned
 * unchanged.
 */
#include "modules/survival_regression/setup/analysis_menu.hpp"

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/survival/life_table/setup/analysis_choice.hpp"
#include "modules/survival_regression/help_pages.hpp"

namespace zem::regression {
namespace {

constexpr int BANNER_HEIGHT = 17;
constexpr int ITEM_ROW = 5;
constexpr int ITEM_COLUMN = 7;
constexpr int PANEL_ROW = 15;

void draw_screen() {
    con_clear_screen();
    con_draw_module_banner(1, BANNER_HEIGHT, FrameStyle::double_line);
    // Starts at the row of the menu items, so both must move together.
    con_draw_arrow_marks(ITEM_ROW, 1);
    con_put_text(
        10, 6,
        dat_has_data_file() ? " select ANALYSIS  (press f or r) " : " select DATA FILE (F1) ",
        Colour::prompt);
}

Menu analysis_items(Settings& settings, MenuState& state) {
    const auto choose = [&](Analysis analysis) {
        // Called while the items are being built; what it returns becomes the action of the item.
        return survival::sur_choose_analysis(settings.analysis, state, analysis);
    };
    return {.row = ITEM_ROW,
            .column = ITEM_COLUMN,
            .items = {
                {"f - Fitting survival distributions", choose(Analysis::life_table)},
                {"r - Regression (exponential/normal/lognormal/prop. hazard [Cox])",
                 choose(Analysis::regression)},
            }};
}

}  // namespace

MenuEnd srg_analysis_menu(Settings& settings) {
    const HelpPage help(MENU_HELP);

    // Every analysis begins with the choice of its variables; the other choices stay.
    settings.times.variables.clear();
    settings.life_table.forget_variables();
    // Clears the list alone: forget_variables would also drop the strata and the texts of the
    // variable dialog.
    settings.regression.predictors.clear();

    MenuState state;
    // The callbacks refer to the local state and to the settings, both of which last until this
    // call returns.
    return survival::sur_run_analysis_menu(
        {.items = [&] { return analysis_items(settings, state); },
         .draw = draw_screen,
         .panel_row = PANEL_ROW,
         .forget_variables = [&] { settings.forget_variables(); },
         .forgetting_keys = {Key::f1}},
        state);
}

}  // namespace zem::regression
