/*
 * Runs the menu of results for a stepwise run at its current step. The entry point prints the
 * status to the listing, then gives the menu loop callbacks that build the items and draw the
 * panel from the same run and context. Most items share a wrapper that refuses when no variable is
 * entered; the others make a check of their own. The way the menu ended is returned, so the caller
 * can decide whether to take further steps.
 */
#include "modules/discriminant/results/step_menu.hpp"

#include "framework/console/dialog/messages.hpp"

#include <functional>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "modules/discriminant/help_pages.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/results/canonical_menu.hpp"
#include "modules/discriminant/results/classification.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/results/sheets.hpp"
#include "modules/discriminant/results/step_status.hpp"
#include "modules/discriminant/results/step_tables.hpp"
#include "modules/discriminant/stats/canonical.hpp"
#include "modules/discriminant/stats/group_distances.hpp"
#include "modules/discriminant/stats/work_space.hpp"
#include "platform/code_page.hpp"

namespace zem::discriminant {
namespace {

constexpr int STATUS_ROW = 4;
constexpr int RULE_ROW = 7;
constexpr int FIRST_ITEM_ROW = 8;
constexpr int PANEL_HEIGHT = 22;

// The status fills at most three rows, 4 to 6, and so ends just above the rule at row 7. A fourth
// status line would run into the rule and the items.
void draw_results(const StepwiseRun& run, const Labels& labels) {
    draw_panel(step_title(run), PANEL_HEIGHT,
               run.finished() ? " Select output or <esc>  " : " <cr>-cont.    <esc>-prev. ");
    con_draw_hline(U"├─┤"_cp, RULE_ROW, 1, SCREEN_COLUMNS);
    con_draw_arrow_marks(FIRST_ITEM_ROW, 1);
    draw_step_status(run, labels, STATUS_ROW);
}

void show_variables_in(const StepContext& context) {
    show_table(variables_in_table(context.model, context.labels));
}

// Has its own check because this table is useful with an empty model, when every variable is still
// outside. It refuses only when none is left out.
void show_variables_not_in(const StepContext& context) {
    if (context.model.not_in_model().empty()) return refuse(" All variables were entered.");
    show_table(variables_not_in_table(context.model, context.labels));
}

void show_distances(const StepContext& context) {
    show_tables(distance_tables(group_distances(context.model), context.labels));
}

void dsc_show_step_summary(const StepwiseRun& run, const Labels& labels) {
    if (run.step_number() == 0) return refuse(" No summary available at step zero.");
    show_table(step_summary_table(run.summary(), labels));
}

// Extraction starts only after both size checks pass, and its failure comes back as an empty
// result, so the canonical results open only with roots in hand. A model without variables is
// refused earlier, by the menu's wrapper.
void dsc_prepare_canonical(const StepContext& context) {
    const int entered = context.model.size();
    if (entered == 1) {
        return refuse(" Only one variable was entered; canonical anal. inappropriate.");
    }
    if (!canonical_analysis_fits(context.spec.design(), entered)) return refuse(TOO_MANY_VARIABLES);
    con_show_status_text(23, 5, " Extracting Canonical Roots ... ");
    const auto roots = dsc_extract_roots(context.model);
    if (!roots) return refuse("Disc. Functions cannot be computed");
    dsc_show_canonical(context, *roots);
}

Menu results_menu(const StepwiseRun& run, const StepContext& context) {
    // The model size is read when the item is chosen, not when the menu is built. The context is
    // held by reference and must outlive the menu. The refusal is held as a view, so its text must
    // live as long, as a literal does.
    const auto with_model = [&context](const std::function<void(const StepContext&)>& show,
                                       std::string_view refusal = " No variables were entered.") {
        return [&context, show, refusal] {
            if (context.model.size() == 0) return refuse(refusal);
            show(context);
        };
    };
    const auto listing_of = [&](CaseStatistic statistic) {
        return with_model([statistic](const StepContext& c) { list_case_statistic(c, statistic); });
    };
    // Entries with a text but no action are headings between the groups of items.
    return {
        .row = FIRST_ITEM_ROW,
        .column = 6,
        .items = {
            {"i - variables In the model", with_model(show_variables_in)},
            {"n - variables Not in the model", [&] { show_variables_not_in(context); }},
            {"d - Distances between groups", with_model(show_distances)},
            {"s - Summary of stepwise analysis",
             [&] { dsc_show_step_summary(run, context.labels); }},
            {"c - Canonical analysis & graphs", with_model(dsc_prepare_canonical)},
            {.text = "                             CLASSIFICATION FUNCTIONS"},
            {"f - classification Functions", with_model(dsc_show_class_functions)},
            {.text = "                             CLASSIFICATION OF CASES"},
            {"m - classification Matrix", with_model(show_classification_matrix)},
            {"l - cLassification of cases", listing_of(CaseStatistic::classifications)},
            {"h - squared maHalnobis distances for cases", listing_of(CaseStatistic::distances)},
            {"p - Posterior probabilities", listing_of(CaseStatistic::posteriors)},
            {"v - saVe classif/distances/probs",
             with_model(save_case_statistic, " No variables were entered ")},
        }};
}

}  // namespace

MenuEnd dsc_show_step_results(const StepwiseRun& run, const StepContext& context) {
    const HelpPage help(HELP_STEP_RESULTS);
    // Stands before the menu loop, so redrawing the panel does not print the status again.
    print_step_status(run, context.labels);
    MenuState state;
    return dat_run_menu({.menu = [&] { return results_menu(run, context); },
                         .draw = [&] { draw_results(run, context.labels); },
                         .ready = [] { return true; }},
                        state);
}

}  // namespace zem::discriminant
