/*
 * Runs a menu whose items build tables from the group statistics and show them as results sheets.
 * Each sheet carries a callback that turns a picked row and column into a quick graph, so control
 * goes from menu to sheet to graph and back. The graph code gets the spec, labels and statistics
 * through one QuickGraphSource, which holds references and must outlive the menu and its sheets.
 */
#include "modules/discriminant/results/descriptive_menu.hpp"

#include <optional>
#include <utility>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/data/menus/menu.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/discriminant/help_pages.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/results/descriptive_tables.hpp"
#include "modules/discriminant/results/quick_graphs.hpp"
#include "modules/discriminant/results/sheets.hpp"
#include "modules/discriminant/stats/descriptives.hpp"

namespace zem::discriminant {
namespace {

constexpr int FIRST_ITEM_ROW = 5;
constexpr int PANEL_HEIGHT = 13;

// Both rows and columns of these matrices are variables, so the row index goes straight in as x
// and the column index as y. The callback captures the parameters by reference and must not be
// kept after this call returns.
void show_with_scatterplots(ResultsSheetCall table, const QuickGraphSource& source, Scatter kind) {
    const auto draw = [&](int row, int column, SeriesClass) {
        if (const auto graph = dsc_quick_scatterplot(source, kind, row, column)) {
            show_sheet_graph(*graph);
        }
    };
    table.graph = {
        .direction = GraphDirection::column, .module_graph = draw, .kind_text = "SCATTERGRAM"};
    show_table(std::move(table));
}

// Translates a cell of a group table into a group and a variable. With 3 groups, rows 0 to 2 are
// the groups, row 3 is the separator and row 4 is "All Grps", which becomes an empty group and so
// a histogram over all cases. The separator and the "Valid N" column have no values to plot and
// are ignored. This depends on the row order that group_table lays down.
void show_with_histograms(ResultsSheetCall table, const QuickGraphSource& source) {
    const auto draw = [&](int row, int column, SeriesClass) {
        const int separator = source.data.groups();
        const int valid_n = source.data.variables();
        if (row == separator || column == valid_n) return;
        const std::optional<int> group = row < separator ? std::optional(row) : std::nullopt;
        if (const auto graph = dsc_quick_histogram(source, group, column)) {
            show_sheet_graph(*graph);
        }
    };
    table.graph = {
        .direction = GraphDirection::column, .module_graph = draw, .kind_text = "HISTOGRAM"};
    show_table(std::move(table));
}

// Correlations are derived from the same covariance matrix, so the two sheets shown in turn agree.
// Just the covariances are widened: their size follows the units of the variables, while a
// correlation stays between -1 and 1.
void show_covariances(const QuickGraphSource& source, Scatter kind) {
    const bool pooled = kind == Scatter::pooled;
    const SymmetricMatrix covariances =
        pooled ? pooled_covariances(source.data) : total_covariances(source.data);
    const ResultsSheetCall covariance_table =
        variable_matrix_table(pooled ? "Pooled Within-Groups Covariances" : "Covariances (Total)",
                              covariances, source.labels);
    const ResultsSheetCall correlation_table =
        variable_matrix_table(pooled ? "Pooled Within-Groups Correlations" : "Correlations (Total)",
                              dsc_make_correlations(covariances), source.labels);
    show_with_scatterplots(with_room_for_small_figures(covariance_table), source, kind);
    show_with_scatterplots(correlation_table, source, kind);
}

void draw_descriptives() {
    draw_panel("Descriptive Statistics", PANEL_HEIGHT, " <esc>-prev. ");
    con_draw_arrow_marks(FIRST_ITEM_ROW, 1);
    draw_data_file_header(PANEL_HEIGHT + 2);
}

}  // namespace

void dsc_show_descriptives(const DiscrimSpec& spec, const Labels& labels,
                           const GroupStatistics& data) {
    const HelpPage help(HELP_DESCRIPTIVES);
    const QuickGraphSource source{.spec = spec, .labels = labels, .data = data};
    const Menu menu = dat_announce_items(
        {.row = FIRST_ITEM_ROW,
         .column = 6,
         .row_step = 2,
         .items = {{"p - Pooled within-groups covariances & correlations",
                    [&] { show_covariances(source, Scatter::pooled); }},
                   {"c - total Covariances & correlations",
                    [&] { show_covariances(source, Scatter::total); }},
                   {"m - Means & number of cases",
                    [&] { show_with_histograms(means_table(data, labels), source); }},
                   {"s - Standard deviations",
                    [&] { show_with_histograms(std_dev_table(data, labels), source); }}}},
        {PANEL_HEIGHT - 1, 6}, " Computing... ");
    MenuState state;
    // The menu is built once and handed out as a copy on request. Its state is local, so nothing
    // of it carries over to the next call.
    dat_run_menu({.menu = [&] { return menu; }, .draw = draw_descriptives}, state);
}

}  // namespace zem::discriminant
