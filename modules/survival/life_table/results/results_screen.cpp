/*
 * Shows a results screen and runs its menu, after printing the summary if summaries are to be
 * printed. The whole run is enclosed between switching the output names off and on again. Menu
 * actions are wrapped so that a computing note replaces the prompt while they work, and
 * draw_screen puts the prompt back.
 */
#include "modules/survival/life_table/results/results_screen.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"

namespace zem::survival {
namespace {

constexpr int FRAME_HEIGHT = 23;
constexpr Position PROMPT_AT{22, 6};

void draw_screen(const ResultsScreen& results) {
    con_clear_screen();
    // The tag is aligned to the right: one of 4 characters starts at SCREEN_COLUMNS - 5.
    con_put_text(2, SCREEN_COLUMNS - 1 - static_cast<int>(results.tag.size()), results.tag);
    draw_summary(results.summary);
    if (results.draw_more) results.draw_more();
    con_draw_panel({.rect = {1, 1, SCREEN_COLUMNS, FRAME_HEIGHT},
                    .upper_rule = 2,
                    .lower_rule = FRAME_HEIGHT + 1 - results.rule_row,
                    .module_tag = false});
    con_draw_arrow_marks(results.menu.row, 1,
                         results.menu.further_columns.empty() ? Arrows::up_down : Arrows::all);
    show_results_note(" select output; <esc> - previous ");
}

void print_results_summary(const ResultsScreen& results) {
    draw_screen(results);
    con_show_printing_note(PROMPT_AT.row, PROMPT_AT.column);
    print_summary(results.summary);
    if (results.print_more) {
        results.print_more();
    } else {
        out_skip_lines();
    }
}

Menu with_computing_note(Menu menu) {
    for (MenuItem& item : menu.items) {
        // Spacers and headings have no action and must stay without one.
        if (!item.run) continue;
        // The old action is copied into the new one before the assignment replaces it.
        item.run = [run = item.run] {
            show_results_note("        Computing...             ");
            run();
        };
    }
    return menu;
}

}  // namespace

void run_results_screen(const ResultsScreen& results, MenuState& state) {
    out_names_switch_off();
    if (out_prints_summaries()) print_results_summary(results);
    // The menu is wrapped afresh from the unchanged `results.menu` at each request, so notes do
    // not pile up around an action.
    dat_run_menu({.menu = [&] { return with_computing_note(results.menu); },
                  .draw = [&] { draw_screen(results); }},
                 state);
    out_names_switch_on();
}

void run_results_screen(const ResultsScreen& results) {
    MenuState state;
    run_results_screen(results, state);
}

void show_results_note(std::string_view text) {
    con_put_field(PROMPT_AT.row, PROMPT_AT.column, SCREEN_COLUMNS - PROMPT_AT.column);
    // No position is passed here; the text relies on the field call before it.
    con_write_text(text, Colour::prompt);
}

// True only if the graph was shown; otherwise the user gets a beep and one of two error lines.
bool show_plot(const GraphRecord& graph) {
    const GraphResult result = out_show_graph(graph);
    if (result == GraphResult::shown) return true;
    con_beep();
    con_show_error_line(result == GraphResult::nothing_to_draw ? " Less than 3 valid values. "
                                                               : " Error in graphics routine.");
    return false;
}

}  // namespace zem::survival
