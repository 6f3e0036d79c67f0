#pragma once

#include <optional>

#include "framework/output/sheet/results_sheet.hpp"

namespace zem {

struct GraphChoice {
    bool of_row;
    SeriesClass kind;
    bool module_graph;  ///< the direction is the one that the module draws itself
};

/// The popup of the g key: column or row, and the kind of a quick graph. Empty after Esc.
std::optional<GraphChoice> out_ask_graph_direction(const SheetGraph& graph);

}  // namespace zem
