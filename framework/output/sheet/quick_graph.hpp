#pragma once

#include <optional>

#include "framework/output/sheet/results_sheet.hpp"

namespace zem {

/// The row or the column of a sheet that is to be drawn, and how.
struct QuickGraph {
    bool of_row;
    int index;
    SeriesClass kind;
};

/// The cells over their labels, of which at most 36 are picked. Empty when no cell holds a number.
std::optional<GraphRecord> out_graph_dialog(const ResultsSheetCall& sheet, const QuickGraph& graph);

/// Shows that graph, or beeps when there is nothing to draw.
void out_sheet_graph(const ResultsSheetCall& sheet, const QuickGraph& graph);

}  // namespace zem
