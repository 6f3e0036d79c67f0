/*
 * Sends one graph to the screen or to the printer behind a waiting text and reports whether it was
 * shown.
 */
#include "modules/anova/results/plots/show_plot.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "modules/anova/messages.hpp"

namespace zem::anova {

bool show_plot(const GraphRecord& graph, PlotUse use) {
    const BottomLine kept;
    con_clear_bottom_line();
    con_show_wait_text(con_row_from_bottom(0), 1, " Preparing graph ... ");
    const GraphResult result =
        use == PlotUse::print ? out_print_graph(graph) : out_show_graph(graph);
    if (result == GraphResult::nothing_to_draw) {
        refuse("Start ZEM with ZEM: VELLICHART in order to produce graphs");
    }
    // Every result but shown counts as a failure, though only nothing_to_draw gets a message here.
    return result == GraphResult::shown;
}

}  // namespace zem::anova
