#pragma once

#include <functional>
#include <string_view>

#include "framework/data/menus/menu.hpp"
#include "framework/output/graph/graph_record.hpp"
#include "modules/survival/life_table/results/summary.hpp"

namespace zem::survival {

/// Every analysis ends on such a screen: its summary, a rule, and a menu of sheets and plots.
struct ResultsScreen {
    Summary summary;
    std::string_view tag;  ///< at the right end of the title row
    int rule_row = 9;
    Menu menu;
    std::function<void()> draw_more;   ///< what the analysis adds to the summary, if anything
    std::function<void()> print_more;  ///< likewise; otherwise an empty line
};

/// Prints the summary once, if the report style asks for it, and runs the menu until Esc.
void run_results_screen(const ResultsScreen& results, MenuState& state);
void run_results_screen(const ResultsScreen& results);

/// Replaces the prompt under the menu while an item works.
void show_results_note(std::string_view text);

/// False, after a beep and a message, when the graph could not be shown.
bool show_plot(const GraphRecord& graph);

}  // namespace zem::survival
