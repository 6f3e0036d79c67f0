/*
 * Runs the menu that picks a statistic to save and then asks for the variables to go with it.
 * Choosing a statistic opens the variable prompt at once, and only a completed prompt accepts the
 * menu. The a priori item changes the priors in `choices` and leaves the menu unaccepted.
 */
#include "modules/discriminant/setup/saved_statistic.hpp"

#include <string_view>

#include "framework/console/screen/screen.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/setup/kept_variables.hpp"
#include "modules/discriminant/setup/prior_option.hpp"

namespace zem::discriminant {
namespace {

constexpr int FIRST_ITEM_ROW = 15;
// The row of the a priori item, where the current kind is written beside it. It must move with the
// menu.
constexpr int PRIORS_ROW = 19;

std::string_view statistic_text(CaseStatistic statistic) {
    if (statistic == CaseStatistic::classifications) return "CLASSIFICATIONS";
    return statistic == CaseStatistic::distances ? "MAHALANOBIS DISTANCES"
                                                 : "POSTERIOR PROBABILITIES";
}

}  // namespace

std::optional<std::vector<int>> dsc_select_saved_statistic(
    ResultChoices& choices, const GroupStatistics& data,
    std::span<const std::string> group_labels) {
    const Popup popup({.rect = {12, 6, 61, 10},
                       .title = "SELECT STATISTIC AND VARIABLES TO BE SAVED",
                       .arrows_row = FIRST_ITEM_ROW,
                       .hint = " <cr>-cont.   <esc>-prev. "});
    // The highlight starts on the statistic chosen last. This relies on the values of
    // `CaseStatistic` following the order of the menu items.
    MenuState state{.current = static_cast<int>(choices.saved_statistic)};
    std::optional<std::vector<int>> kept;
    const auto choose = [&](CaseStatistic statistic) {
        // Stored before the prompt, so the choice stays in `choices` even when the prompt is left
        // with Esc.
        choices.saved_statistic = statistic;
        kept = ask_kept_variables(statistic_text(statistic), data.groups());
        // An empty list still has a value and is accepted: the statistic is then saved without
        // further variables. After Esc in the prompt, the menu is not accepted.
        state.accepted = kept.has_value();
    };
    const Menu menu{
        .row = FIRST_ITEM_ROW,
        .column = 9,
        .items = {{"c - classification of Cases", [&] { choose(CaseStatistic::classifications); }},
                  {"m - squared Mahalanobis distances", [&] { choose(CaseStatistic::distances); }},
                  {"p - Posterior probabilities", [&] { choose(CaseStatistic::posteriors); }},
                  {},
                  {"a - A priori probabilities:",
                   [&] { dsc_cycle_prior_option(choices.priors, data, group_labels); }}}};
    const auto draw = [&] {
        popup.draw();
        con_put_text(PRIORS_ROW, 37, prior_option_text(choices.priors.option()), Colour::value);
    };
    // The way the menu ended need not be checked, because `kept` has a value only after an
    // accepted choice.
    dat_run_menu({.menu = [&] { return menu; }, .draw = draw}, state);
    return kept;
}

}  // namespace zem::discriminant
