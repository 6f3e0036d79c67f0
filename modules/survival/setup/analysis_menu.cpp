/*
 * Shows the first menu and records the chosen analysis in the settings. The shared menu runner is
 * given callbacks that build the items, draw the screen and forget the variables, so the content
 * can follow the current state. The items and the runner must work on the same menu state.
 */
#include "modules/survival/setup/analysis_menu.hpp"

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/survival/help_pages.hpp"
#include "modules/survival/life_table/setup/analysis_choice.hpp"

namespace zem::survival {
namespace {

constexpr int ITEM_ROW = 7;
constexpr int ITEM_COLUMN = 7;
constexpr int PANEL_ROW = 20;

void draw_screen() {
    con_clear_screen();
    con_draw_module_banner(1, 22, FrameStyle::double_line);
    con_put_text(5, ITEM_COLUMN, "Descriptive Methods");
    con_draw_arrow_marks(ITEM_ROW, 1);
    // The prompt is chosen at each drawing, so it can change once a data file is there.
    con_put_text(15, 6,
                 dat_has_data_file() ? " select ANALYSIS  (press l, k, t, or m) "
                                     : " select DATA FILE (F1) ",
                 Colour::prompt);
}

// The entries, empty ones included, take a row each: the seven of them fill rows 7 to 13, above
// the prompt on row 15. The key letters must agree with those named in that prompt.
Menu analysis_items(Settings& settings, MenuState& state) {
    const auto choose = [&](Analysis analysis) {
        return sur_choose_analysis(settings.analysis, state, analysis);
    };
    return {.row = ITEM_ROW,
            .column = ITEM_COLUMN,
            .items = {
                {"l - computing Life tables", choose(Analysis::life_tables)},
                {"k - Kaplan & Meier product-limit method", choose(Analysis::product_limit)},
                {},
                {"Comparing Groups"},
                {},
                {"t - comparing Two samples", choose(Analysis::two_samples)},
                {"m - comparing Multiple samples", choose(Analysis::several_groups)},
            }};
}

}  // namespace

MenuEnd sur_analysis_menu(Settings& settings) {
    const HelpPage help(MENU_HELP);

    // Every analysis begins with the choice of its times; the other choices stay.
    settings.times.variables.clear();
    settings.life_table.forget_variables();

    // The state is a local that the item callback holds by reference, so it has to last through
    // the whole run. The callback for forgetting clears the variables of all analyses together,
    // not just of the one last chosen.
    MenuState state;
    return sur_run_analysis_menu({.items = [&] { return analysis_items(settings, state); },
                                  .draw = draw_screen,
                                  .panel_row = PANEL_ROW,
                                  .forget_variables = [&] { settings.forget_variables(); }},
                                 state);
}

}  // namespace zem::survival
