#pragma once

#include <string_view>

#include "framework/console/screen/window.hpp"
#include "framework/output/graph/graph_record.hpp"

namespace zem {

enum class GraphResult {
    shown,
    nothing_to_draw,  ///< no point, or one beyond single precision; the caller says so
    failed,           ///< the runner has said why
};

/// Hands the graph to the graph programs: for the screen or, while keys are played and output is
/// on, for the printer or the disk. The screen comes back as it was.
GraphResult out_show_graph(const GraphRecord& graph);

/// The same without a look at the screen: to the disk while output goes there, else to the printer.
GraphResult out_print_graph(const GraphRecord& graph);

/// " Preparing GRAPH ".
Window out_graph_wait_box();

/// A beep, and the text as an error of the graph programs on the bottom line.
void out_graph_error(std::string_view text);

/// Forgets the settings that carry over from graph to graph.
void out_reset_graphs();

}  // namespace zem
