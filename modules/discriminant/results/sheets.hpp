#pragma once

#include <vector>

#include "framework/output/graph/graph_record.hpp"
#include "framework/output/sheet/results_sheet.hpp"

namespace zem::discriminant {

/// A row that sets the foot of a table apart.
SheetRow separator_row();

/// For a table whose columns mix units, such as coefficients above their constant. The figures of a
/// column share their decimals, so its cells are widened until the smallest keeps four digits.
ResultsSheetCall with_room_for_small_figures(ResultsSheetCall table);

/// For a table whose figures all need so many decimals, as far as cells of 15 characters hold them.
ResultsSheetCall with_room_for_decimals(ResultsSheetCall table, int decimals);

/// Shows the table, with the module's form of the graph of a row or a column.
void show_table(ResultsSheetCall table);

/// Esc closes one table, and the next follows.
void show_tables(std::vector<ResultsSheetCall> tables);

/// Shows the graph, or beeps when it has nothing to draw.
void show_graph_of(const GraphRecord& graph);

/// A quick graph of a results sheet, which is then drawn again.
void show_sheet_graph(const GraphRecord& graph);

}  // namespace zem::discriminant
