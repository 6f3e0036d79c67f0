/*
 * Runs the menu of results for a fitted model: tables of cell statistics and margins in one
 * column, plots in another. Most items come from two constant tables, so a further statistic or
 * plot needs only a new entry there. The menu does not change the model; each item reads the same
 * FittedModel, which must stay alive until the menu ends.
 */
#include "modules/loglinear/results/fit_results.hpp"

#include <string>
#include <string_view>

#include "framework/console/screen/frames.hpp"
#include "framework/data/menus/menu.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "modules/loglinear/results/fit_plots.hpp"
#include "modules/loglinear/results/table_display.hpp"
#include "modules/loglinear/setup/text_line.hpp"

namespace zem::loglinear {
namespace {

constexpr int MENU_ROW = 18;
constexpr int PLOTS_COLUMN = 45;
constexpr int HINT_ROW = 25;

struct CellTable {
    std::string_view item;
    CellStatistic statistic;
    std::string_view title;
};

// The items appear in this order, between the observed and the marginal tables.
constexpr CellTable FITTED_TABLES[] = {
    {"f - Fitted table", CellStatistic::fitted, "Fitted Freq."},
    {"r - Residuals (observed-fitted)", CellStatistic::residual, "Res. Freq."},
    {"s - residuals Standardized", CellStatistic::standardized_residual, "Stdrd. Resid."},
    {"l - components of max-Likelihood Chi", CellStatistic::lr_component, "Comp. of L-R Chi"},
    {"t - Freeman-Tukey deviates", CellStatistic::freeman_tukey, "Freeman-Tukey Dev."},
};

void show_observed(const FittedModel& fitted) {
    // A delta above zero is part of the observed values shown, so a count of 3 with a delta of .5
    // appears as 3.5. The heading then says so, and the cells need decimals.
    const bool has_delta = fitted.settings.delta > 0;
    llm_show_observed_table(fitted.table.factors, fitted.fit.observed(),
                            has_delta ? "Obs. Freq. (+delta)" : "Obs. Freq.",
                            has_delta ? CellForm::reals : CellForm::counts);
}

void show_cells(const FittedModel& fitted, const CellTable& cells) {
    llm_show_observed_table(fitted.table.factors, fitted.fit.table(cells.statistic), cells.title,
                            CellForm::reals);
}

void show_margins(const FittedModel& fitted) {
    llm_show_marginal_tables(fitted.table.factors, fitted.fit, fitted.settings.delta);
}

void show_plot(const FittedModel& fitted, const FitPlot& plot) {
    // The trailing blanks make this as long as the prompt it covers, so no end of the prompt is
    // left. The refresh brings it to the screen before the plot is built.
    con_put_text(HINT_ROW, ITEM_COLUMN, " Please wait...             ", Colour::prompt);
    con_refresh();
    // Every cell is finite and far inside single precision, so there is always something to draw.
    out_show_graph(fit_plot(fitted.fit, plot));
}

Menu results_menu(const FittedModel& fitted) {
    Menu menu{.row = MENU_ROW, .column = ITEM_COLUMN};
    menu.items.push_back({"o - Observed table", [&] { show_observed(fitted); }});
    for (const CellTable& cells : FITTED_TABLES) {
        // The closure holds a reference to an element of the constant table, not to a passing
        // copy, so it remains valid after the loop.
        menu.items.push_back({std::string(cells.item), [&] { show_cells(fitted, cells); }});
    }
    menu.items.push_back({"m - Marginal tables", [&] { show_margins(fitted); }});
    // Must be set before the plots are added, because the size at this point is the index of the
    // first plot. With one observed table, five from FITTED_TABLES and the margins, that is 7.
    menu.further_columns = {
        {.first_item = static_cast<int>(menu.items.size()), .column = PLOTS_COLUMN}};
    for (const FitPlot& plot : FIT_PLOTS) {
        menu.items.push_back({std::string(plot.item), [&] { show_plot(fitted, plot); }});
        // An empty item after the first plot sets it apart from the other plots.
        if (plot.statistic == CellStatistic::observed) menu.items.emplace_back();
    }
    return menu;
}

void draw_results(const FittedModel& fitted) {
    draw_fit_summary(fitted);
    con_draw_arrow_marks(MENU_ROW, 1, Arrows::all);
    con_put_text(HINT_ROW, ITEM_COLUMN, " Select an option, or <esc> ", Colour::prompt);
}

}  // namespace

void run_fit_results(const FittedModel& fitted) {
    // Printed here and not in the draw callback, so that redrawing the menu does not print the
    // summary again.
    print_fit_summary(fitted);
    MenuState state;
    dat_run_menu(
        {.menu = [&] { return results_menu(fitted); }, .draw = [&] { draw_results(fitted); }},
        state);
}

}  // namespace zem::loglinear
