/*
 * Takes the list of covariates from the user and asks how covariates are to be read in a design
 * with repeated measures. A list is stored only after it has been compared with the dependent and
 * independent variables, since a variable may have only one of these roles. The question about the
 * kind is a separate window that returns the answer and changes no settings.
 */
#include "modules/anova/setup/covariates.hpp"

#include <algorithm>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"

namespace zem::anova {
namespace {

constexpr int MAX_ANALYSIS_VARIABLES = 100;

// True as soon as one number of a is also in b; an empty list overlaps with nothing.
bool overlap(const std::vector<int>& a, const std::vector<int>& b) {
    return std::ranges::find_first_of(a, b) != a.end();
}

bool accept_covariates(const std::vector<int>& covariates, const AnovaSelection& selection) {
    show_activity(con_screen_lines(), 1, " Checking for overlapping variable lists ... ");
    con_clear_bottom_line();
    if (overlap(covariates, selection.dependents)) {
        refuse(" Overlapping variable lists; invalid covariates ");
    } else if (overlap(covariates, selection.independents)) {
        refuse(" Overlapping variable lists; invalid covariates.");
    } else {
        return true;
    }
    return false;
}

}  // namespace

void choose_covariates(AnovaSelection& selection) {
    // The same menu item sets and removes: existing covariates are cleared without a question, and
    // a second choice of the item asks for new ones.
    if (!selection.covariates.empty()) return selection.covariates.clear();
    if (selection.dependents.empty()) return refuse("FIRST SELECT DEP. VARIABLES");
    const auto chosen =
        static_cast<int>(selection.dependents.size() + selection.independents.size());
    // The limit covers all three lists together, and no more can be chosen than the file has. With
    // 5 dependents and 2 independents there is room for 93, but a file of 40 variables brings that
    // down to 40.
    const int room = std::min(MAX_ANALYSIS_VARIABLES - chosen, dat_current_file().variable_count());
    if (room <= 0) return refuse("TOO MANY VARIABLES, no room for covariates");

    con_clear_screen();
    const VariableListRequest request{
        .prompt = "COVARIATES:", .maximum_count = room, .may_be_empty = true};
    // A refused list is asked for again until one is accepted or the user presses Esc, which
    // leaves the covariates empty as they were. An empty list overlaps with nothing and is
    // accepted.
    while (const auto covariates = dat_enter_variable_list(request)) {
        if (accept_covariates(*covariates, selection)) {
            selection.covariates = *covariates;
            return;
        }
    }
}

std::optional<CovariateKind> mnv_ask_covariate_kind() {
    const HelpPage help(HELP_DESIGNS);
    const Window window = con_open_window({15, 20, 47, 9}, FrameStyle::single_line);
    int row = 16;
    // The five lines take rows 16 to 20 and leave row at 21, where the menu starts.
    for (const char* line :
         {"The number of covariates is an even", "multiple of the number of levels of the",
          "repeated measures factors in the design.", "Are the covariates to be interpreted as",
          "CHANGING COVARIATES or as FIXED COVARIATES?"}) {
        con_put_text(row++, 22, line);
    }
    MenuState state;
    // Both items share this action; which one was chosen is read from state.current afterwards.
    const auto accept = [&] { state.accepted = true; };
    const auto menu = [&] {
        return Menu{
            .row = row, .column = 23, .items = {{"f - Fixed", accept}, {"c - Changing", accept}}};
    };
    if (dat_run_menu({.menu = menu}, state) == MenuEnd::escape) return std::nullopt;
    // Relies on the order of the items: Fixed is the first, so its index is 0.
    return state.current == 0 ? CovariateKind::fixed : CovariateKind::changing;
}

}  // namespace zem::anova
