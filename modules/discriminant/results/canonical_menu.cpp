/*
 * Runs the menu of canonical results until the user leaves it. The table items build their sheets
 * straight from the roots they are given and show them. The score and plot items first ask for the
 * kind of scores and check the data file, then build a scorer and pass it on in a request. The
 * items share the menu state with the menu runner: it tells them which item is current, and
 * through it the scatterplot item leaves a notice.
 */
#include "modules/discriminant/results/canonical_menu.hpp"

#include <functional>
#include <string>
#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/discriminant/help_pages.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/results/canonical_cases.hpp"
#include "modules/discriminant/results/canonical_tables.hpp"
#include "modules/discriminant/results/score_plots.hpp"
#include "modules/discriminant/results/sheets.hpp"
#include "modules/discriminant/setup/score_choices.hpp"
#include "modules/discriminant/stats/canonical_scores.hpp"

namespace zem::discriminant {
namespace {

// The rows of the headings are written out separately and must move with this one. PLOTS stands on
// row 13, level with the second of the two blank items (6 + 7), and the first plot item follows on
// row 14.
constexpr int FIRST_ITEM_ROW = 6;
constexpr int PANEL_HEIGHT = 18;

using ShowScores = std::function<void(const ScoreRequest&)>;

void draw_canonical(std::size_t roots) {
    constexpr int HEADING_COLUMN = 35;
    // The panel comes first because it clears the screen; the title, headings and arrow marks are
    // drawn over it.
    draw_panel("Canonical Analysis: " + std::to_string(roots) + " Roots", PANEL_HEIGHT,
               " <esc>-prev. ");
    con_put_text(2, 38, right_justified(con_module().title, 40) + " ");
    con_put_text(5, HEADING_COLUMN, "CANONICAL SCORES");
    con_put_text(13, HEADING_COLUMN, "PLOTS");
    con_draw_arrow_marks(FIRST_ITEM_ROW, 1);
}

/// The box that asks for the kind of scores opens below the item.
void run_with_scores(const StepContext& context, std::span<const CanonicalRoot> roots, int item,
                     const ShowScores& show) {
    const HelpPage help(HELP_SCORES);
    // This refers to the shared setting and is no copy. The request reads its title text from that
    // same setting, so the title agrees with the kind the scorer is built for.
    CanonicalScoreKind& kind = context.choices.score_kind;
    // Items count from 0, so for item 4 the box is placed at row 6 + 4 + 1 = 11. The data file is
    // checked only once the question has been answered.
    if (!dsc_ask_score_kind(kind, FIRST_ITEM_ROW + item + 1) || !recheck_data_file()) return;
    show({.context = context, .scorer = CanonicalScorer(context.model, roots, kind)});
}

void plot_two_roots(const ScoreRequest& request, MenuState& state) {
    // A scatterplot needs two axes. With a single root the item beeps and leaves its message in
    // the menu state instead of opening a plot.
    if (request.scorer.roots() > 1) return show_score_scatterplot(request);
    con_beep();
    state.notice = {.at = {20, 2},
                    .text = " Only one canonical root was extracted; cannot do x-y plot "};
}

}  // namespace

void dsc_show_canonical(const StepContext& context, std::span<const CanonicalRoot> roots) {
    const HelpPage help(HELP_CANONICAL);
    const std::vector<std::string> variables = context.labels.names(context.model.in_model());
    MenuState state;
    // The returned action keeps its own copy of `show`, since the parameter is gone by the time
    // the item is chosen. The current item is read when the action runs, not when the menu is
    // built.
    const auto with_scores = [&](const ShowScores& show) {
        return [&, show] { run_with_scores(context, roots, state.current, show); };
    };
    // The two empty items are part of the count of rows, so removing one would shift the plot
    // items away from their heading.
    const Menu menu{
        .row = FIRST_ITEM_ROW,
        .column = 6,
        .items = {
            {"c - Chi square tests/successive roots", [&] { show_table(root_tests_table(roots)); }},
            {"f - coeFFicients for canonical variables",
             [&] { show_tables(coefficient_tables(roots, variables)); }},
            {"r - coRRelations variables/canonical variables (factor structure)",
             [&] { show_table(factor_structure_table(roots, variables)); }},
            {"m - Means of canonical variables",
             [&] { show_table(root_means_table(roots, context.labels.groups)); }},
            {"a - cAnonical scores for each case", with_scores(list_scores)},
            {"s - Save canonical scores", with_scores(save_scores)},
            {},
            {},
            {"h - Histogram of canonical scores for selected group",
             with_scores(show_group_histogram)},
            {"b - comBined histogram for all groups", with_scores(show_combined_histogram)},
            {"t - scaTTerplot of canonical scores",
             with_scores([&](const ScoreRequest& request) { plot_two_roots(request, state); })},
        }};
    dat_run_menu({.menu = [&] { return menu; }, .draw = [&] { draw_canonical(roots.size()); }},
                 state);
}

}  // namespace zem::discriminant
