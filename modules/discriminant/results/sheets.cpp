#include "modules/discriminant/results/sheets.hpp"

#include <string>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "platform/code_page.hpp"

namespace zem::discriminant {

SheetRow separator_row() {
    return {.label = std::string(U"────────"_cp)};
}

void show_table(ResultsSheetCall table) {
    table.graph.rounded_label_positions = true;
    table.graph.round_x_step = false;
    out_show_results_sheet(table);
}

void show_tables(std::vector<ResultsSheetCall> tables) {
    for (ResultsSheetCall& table : tables) {
        show_table(std::move(table));
    }
}

void show_graph_of(const GraphRecord& graph) {
    if (out_show_graph(graph) == GraphResult::nothing_to_draw) con_beep();
}

}  // namespace zem::discriminant
