/*
 * Holds the sheet helpers shared by the discriminant results: column widening, the separator row,
 * and the calls that show tables and graphs. Widening looks at the figures of a finished table, so
 * it belongs after the last row is added and before the table is shown.
 */
#include "modules/discriminant/results/sheets.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "platform/code_page.hpp"

namespace zem::discriminant {
namespace {

// Upper limit of the widening. A table must not come in with wider cells, since clamp needs its
// lower bound to be no greater than its upper one.
constexpr int WIDEST_CELL = 15;

/// The places before the point, with the sign, that the widest figure of the column takes.
int places_before_point(const ResultsSheetCall& table, int column) {
    int places = 1;
    for (int row = 0; row < std::ssize(table.rows); ++row) {
        const double value = table.cell(row, column).number().value_or(0);
        // Zero, which also stands for a cell without a number, has no logarithm and is skipped.
        if (value == 0) continue;
        // For -123.4 the magnitude is 3 and the sign makes it 4 places. For 0.05 it is -1, which
        // counts as 0, and the starting value of 1 keeps room for the leading zero.
        const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
        places = std::max(places, std::max(magnitude, 0) + (value < 0 ? 1 : 0));
    }
    return places;
}

/// The decimals at which every figure of the column shows four significant digits.
int decimals_for_smallest(const ResultsSheetCall& table, int column) {
    constexpr int LEAST_DIGITS = 4;
    int decimals = 0;
    for (int row = 0; row < std::ssize(table.rows); ++row) {
        const double value = table.cell(row, column).number().value_or(0);
        if (value == 0) continue;
        const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
        // For 0.0123 the magnitude is -1, giving 5 decimals and 0.01230. For 12345 the result is
        // -1, so the decimals stay at 0 or more.
        decimals = std::max(decimals, LEAST_DIGITS - magnitude);
    }
    return decimals;
}

/// Widens the cells until each column has room for the decimals that the function gives it.
ResultsSheetCall widened(ResultsSheetCall table,
                         const std::function<int(const ResultsSheetCall&, int)>& decimals) {
    for (int column = 0; column < std::ssize(table.columns); ++column) {
        if (table.columns[column].whole_numbers) continue;
        const int width = places_before_point(table, column) + 1 + decimals(table, column);
        // All columns share one width, and the current width is the lower bound, so it can only
        // grow. A column holding -123.4 and 0.0123 asks for 4 + 1 + 5 = 10.
        table.cell_width = std::clamp(width, table.cell_width, WIDEST_CELL);
    }
    table.double_precision = true;
    return table;
}

}  // namespace

SheetRow separator_row() {
    return {.label = std::string(U"────────"_cp)};
}

ResultsSheetCall with_room_for_small_figures(ResultsSheetCall table) {
    return widened(std::move(table), decimals_for_smallest);
}

ResultsSheetCall with_room_for_decimals(ResultsSheetCall table, int decimals) {
    return widened(std::move(table), [decimals](const ResultsSheetCall&, int) { return decimals; });
}

void show_table(ResultsSheetCall table) {
    // Set here, after the caller has filled in the graph settings, because assigning those as a
    // whole later would overwrite both flags.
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

void show_sheet_graph(const GraphRecord& graph) {
    show_graph_of(graph);
    // Tells the user that the sheet is coming back once the graph has been left.
    con_show_wait_text(1, 1, " Preparing results sheet ... ");
}

}  // namespace zem::discriminant
