/*
 * Runs a popup menu that sets which cases are classified and which prior probabilities apply. Both
 * choices outlast the popup, since the selection state belongs to the session and the priors to
 * the caller. The popup's callbacks read them afresh, so what is drawn follows the latest choice.
 */
#include "modules/discriminant/setup/classify_options.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/data/menus/menu.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/data/selection/selection_menu.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/setup/prior_option.hpp"

namespace zem::discriminant {
namespace {

constexpr int SELECTION_ROW = 18;
constexpr int PRIORS_ROW = 19;

/// A condition in force is only switched off; it stays to be switched on again.
void choose_selection() {
    constexpr int MESSAGE_ROW = 23;
    if (dat_selection_active()) {
        // Only the state changes here. The selection menu is reached from the other branch, when
        // no condition is in force and the data file passes its check.
        con_session().selection_state = SelectionState::off;
    } else if (recheck_data_file()) {
        dat_run_selection_menu(MESSAGE_ROW);
    }
    con_show_status_text(21, 9, " Computing ...           ");
}

}  // namespace

bool dsc_edit_classify_options(Priors& priors, const GroupStatistics& data,
                               std::span<const std::string> group_labels) {
    const Popup popup(
        {.rect = {15, 6, 61, 7}, .title = "CLASSIFICATION OF CASES", .arrows_row = SELECTION_ROW});
    const auto menu = [&] {
        return Menu{.row = SELECTION_ROW,
                    .column = 9,
                    .items = {{"F8 - select cases:", choose_selection},
                              {"p - a priori Probabilities:",
                               [&] { dsc_cycle_prior_option(priors, data, group_labels); }}}};
    };
    const auto draw = [&] {
        popup.draw();
        con_put_text(SELECTION_ROW, 28, dat_selection_active() ? "ON" : "OFF", Colour::value);
        con_put_text(PRIORS_ROW, 37, prior_option_text(priors.option()), Colour::value);
    };
    MenuState state;
    const MenuEnd end =
        dat_run_menu({.menu = menu, .draw = draw, .ready = [] { return true; }}, state);
    // The file is checked only after the user accepts. Leaving the popup gives false but does not
    // undo changes already made in it.
    return end == MenuEnd::accepted && recheck_data_file();
}

}  // namespace zem::discriminant
