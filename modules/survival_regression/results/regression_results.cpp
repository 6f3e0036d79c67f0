/*
 * Shows a finished fit as a summary screen with a menu of tables and graphs below it. The entry
 * function prints the summary if wanted and then hands control to the menu object, which builds
 * its items and draws the screen through callbacks. Each table item builds a fresh sheet from the
 * result and attaches a graph callback that leads back to the raw data. The result and settings
 * are held by reference and must outlive the menu.
 */
#include "modules/survival_regression/results/regression_results.hpp"

#include <algorithm>
#include <iterator>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/output/listing/output_control.hpp"
#include "modules/survival_regression/help_pages.hpp"
#include "modules/survival_regression/results/graph_items.hpp"
#include "modules/survival_regression/results/quick_graphs.hpp"
#include "modules/survival_regression/results/summary.hpp"
#include "modules/survival_regression/results/tables.hpp"
#include "modules/survival_regression/setup/model_display.hpp"

namespace zem::regression {
namespace {

constexpr int ITEM_ROW = 17;
constexpr int GRAPH_COLUMN = 49;
constexpr int PROMPT_ROW = 22;

class ResultsMenu {
public:
    ResultsMenu(const RegressionResult& result, const Settings& settings)
        : result_(result),
          settings_(settings),
          names_(variable_names(settings)),
          graphs_(result, settings.regression, state_) {}

    void run() {
        dat_run_menu({.menu = [this] { return menu(); }, .draw = [this] { draw(); }}, state_);
    }

private:
    // The list has four table items whether or not there are strata: without them an empty item
    // holds the fourth place.
    Menu menu() {
        const MenuItem strata{"s - Stratified analysis", [this] { show_strata(); }};
        Menu menu{.row = ITEM_ROW,
                  .column = TEXT_COLUMN,
                  .items = {
                      {"m - Means & standard deviations", [this] { show_means(); }},
                      {"p - Parameter estimates", [this] { show_parameters(); }},
                      {"v - parameter Variance/covariance matrix", [this] { show_covariances(); }},
                      result_.by_strata ? strata : MenuItem{},
                  }};
        // The second column starts at the first graph item, index 4. The size must therefore be
        // taken before the graph items are appended.
        menu.further_columns = {
            {.first_item = static_cast<int>(menu.items.size()), .column = GRAPH_COLUMN}};
        std::ranges::move(graphs_.items(), std::back_inserter(menu.items));
        return dat_announce_items(std::move(menu), {PROMPT_ROW, TEXT_COLUMN},
                                  " Preparing output, wait... ");
    }

    void draw() const {
        draw_summary(result_, settings_);
        con_draw_arrow_marks(ITEM_ROW, 1, Arrows::all);
        draw_hint(PROMPT_ROW, " select output; <esc> - previous ");
    }

    /// The histogram of the row's variable, for the first `rows` rows.
    SheetGraph histograms(int rows) const {
        return {.direction = GraphDirection::row,
                .module_graph =
                    [this, rows](int row, int, SeriesClass) {
                        // Rows beyond the limit have no histogram. With three predictors, row 3 of
                        // the parameter table may be the constant, yet place 3 means the time to
                        // srg_quick_histogram; without this test the wrong graph would appear.
                        if (row < rows) srg_quick_histogram(settings_, row);
                    },
                .kind_text = "DISTRIBUTION"};
    }

    // F8 ends the sheet only to reopen it with the other cell width; another key that ends it
    // leaves the loop. The row and column where the sheet ended are carried over, so the user
    // stays at the same spot.
    void show_means() const {
        constexpr int NARROW = 8;
        constexpr int WIDE = 16;
        ResultsSheetCall table = means_table(result_.sample, names_);
        // All rows count here, including the last one for the time, which matches the place behind
        // the last predictor.
        table.graph = histograms(static_cast<int>(table.rows.size()));
        table.f8_ends = true;
        for (;;) {
            const SheetEnd end = out_show_results_sheet(table);
            if (end.key != Key::f8) return;
            table.cell_width = table.cell_width == NARROW ? WIDE : NARROW;
            table.first_row = end.row;
            table.first_column = end.column;
        }
    }

    void show_parameters() const {
        ResultsSheetCall table = parameter_table(result_, names_);
        // Only the predictor rows get a histogram; a constant or sigma row does not.
        table.graph = histograms(settings_.regression.predictor_count());
        out_show_results_sheet(table);
    }

    void show_covariances() const {
        ResultsSheetCall table = covariance_table(result_, names_);
        table.graph = {.direction = GraphDirection::at_once,
                       .module_graph = [this](int row, int column, SeriesClass) {
                           // Rows and columns carry the same parameters in the same order, so both
                           // indexes serve directly as predictor places.
                           srg_quick_scatterplot(settings_, row, column);
                       }};
        out_show_results_sheet(table);
    }

    void show_strata() const {
        // value() needs a comparison to be there. The menu offers this item only when the result
        // has strata.
        out_show_results_sheet(strata_table(compare_strata(result_).value()));
    }

    const RegressionResult& result_;
    const Settings& settings_;
    VariableNames names_;
    // Declared before graphs_, whose constructor receives it: members are built in the order of
    // their declaration.
    MenuState state_;
    GraphItems graphs_;
};

}  // namespace

void srg_show_regression_results(const RegressionResult& result, const Settings& settings) {
    const HelpPage help(RESULTS_HELP);
    if (out_prints_summaries()) {
        // The summary is drawn first so that the screen shows the results while the listing is
        // printed; the menu then draws it again.
        draw_summary(result, settings);
        con_show_status_text(PROMPT_ROW, TEXT_COLUMN, " Printing ... ");
        print_summary(result);
    }
    ResultsMenu(result, settings).run();
}

}  // namespace zem::regression
