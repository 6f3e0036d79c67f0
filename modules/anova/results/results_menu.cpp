/*
 * Runs the menu from which the results of one finished analysis are chosen. Each item is wrapped
 * so that the description of the design is printed, at most once in a visit to the menu, before
 * the output that the item produces. Some items pass through a small function here that gives a
 * note or refuses designs that do not suit, and then hands the analysis on. The screen behind the
 * menu is drawn by draw, which the menu calls back.
 */
#include "modules/anova/results/results_menu.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/data/menus/menu.hpp"
#include "framework/output/listing/listing.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/comparisons/planned_comparisons.hpp"
#include "modules/anova/results/comparisons/pooled_terms_menu.hpp"
#include "modules/anova/results/descriptive/descriptive_menu.hpp"
#include "modules/anova/results/design_description.hpp"
#include "modules/anova/results/effects/notes.hpp"
#include "modules/anova/results/effects/regression_menu.hpp"
#include "modules/anova/results/effects/single_effect.hpp"
#include "modules/anova/results/effects/summary_table.hpp"
#include "modules/anova/results/output_options.hpp"

namespace zem::anova {
namespace {

void show_all_effects(const Analysis& analysis) {
    // The note on empty cells comes before the table, so that the reader has it in mind when the
    // effects appear.
    if (analysis.table.has_empty_cells()) {
        con_sound_tone();
        show_and_list_note(EMPTY_CELLS_NOTE);
    }
    show_summary_of_effects(analysis);
}

void run_planned_comparisons(const Analysis& analysis) {
    // The note only informs; the comparisons are run with random factors too.
    if (analysis.design().random_factors().any()) {
        show_note(FIXED_EFFECTS_NOTE);
    }
    mnv_run_planned_comparisons(analysis);
}

// Each limit is tested before the dialog opens, so a design that does not suit is refused before
// anything is asked. A design of repeated measures alone has no between factors and is refused by
// the last test.
void run_pooled_terms(const Analysis& analysis) {
    constexpr int MOST_BETWEEN_FACTORS = 7;
    constexpr int MOST_DEPENDENTS = 70;
    const Design& design = analysis.design();
    if (design.between_count > MOST_BETWEEN_FACTORS) {
        return refuse(" Too many between group factors.");
    }
    if (design.dependent_count > MOST_DEPENDENTS) return refuse(" Too many dependent variables.");
    if (design.between_count == 0) {
        return refuse(" This option is only available for between groups models.");
    }
    mnv_specify_pooled_terms(analysis);
}

void run_output_options(const Analysis& analysis) {
    mnv_set_output_options(analysis.settings.options);
}

// Clears the screen first, as everything else is put on top of it. The frame starts at row 18, one
// above the first row of the menu.
void draw(const Analysis& analysis) {
    con_clear_screen();
    mnv_show_design_summary(analysis);
    con_draw_frame({18, 1, SCREEN_COLUMNS, 6}, FrameStyle::single_line);
    con_put_text(23, 56, " Select Output or <Esc> ", Colour::prompt);
    if (analysis.table.has_empty_cells()) {
        con_put_text(25, 59, " SOME CELLS ARE EMPTY ", Colour::message);
    }
}

}  // namespace

void mnv_run_results_menu(const Analysis& analysis) {
    const HelpPage help(HELP_RESULTS_MENU);

    // Output may be switched on at any time; the design goes before whatever is printed next.
    bool design_printed = false;
    // While summaries are not printed this returns without setting design_printed, so a later call
    // can still print the design once output has been switched on.
    const auto print_design_once = [&] {
        if (design_printed || !out_prints_summaries()) return;
        mnv_print_design(analysis);
        design_printed = true;
    };
    // The function pointer is captured by value because it is a parameter of this lambda and is
    // gone when the item is used. The analysis and print_design_once are captured by reference,
    // since they last until the menu ends.
    const auto item = [&](const char* text, void (*run)(const Analysis&)) {
        return MenuItem{text, [&, run] {
                            print_design_once();
                            run(analysis);
                        }};
    };
    // The eight items stand in two columns of four: first_item = 4 counts from zero, so the second
    // column starts with the pooled effect at column 43.
    const auto menu = [&] {
        return Menu{.row = 19,
                    .column = 5,
                    .items = {item("a - table of All effects", show_all_effects),
                              item("s - Specific effect/means", run_specific_effect),
                              item("p - Planned comparisons", run_planned_comparisons),
                              item("h - post-Hoc comparisons", run_post_hoc_effect),
                              item("l - pooLed effect/error", run_pooled_terms),
                              item("d - Descriptive stats & graphs", mnv_run_descriptive_menu),
                              item("w - Within cell regression", run_within_cells_regression),
                              item("o - Output options", run_output_options)},
                    .further_columns = {{.first_item = 4, .column = 43}}};
    };
    // With output already on, the design is printed on entry, even if the user leaves without
    // choosing an item.
    print_design_once();
    MenuState state;
    dat_run_menu({.menu = menu, .draw = [&] { draw(analysis); }}, state);
}

}  // namespace zem::anova
