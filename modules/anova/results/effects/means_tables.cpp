/*
 * Shows tables of an effect's means: plain, adjusted for covariates, or on discriminant functions.
 * Each public function chooses the means and a `MeansLayout` with matching columns, then hands
 * both to `show_tables`, which shows the groups first and the isolated control group after them.
 * Only tables of groups divided by factors lead to a plot and to the marking level, which is kept
 * in the settings of the analysis and so carries over from table to table.
 */
#include "modules/anova/results/effects/means_tables.hpp"

#include <algorithm>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/effects/marking_level.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/results/plots/interaction_plot.hpp"

namespace zem::anova {
namespace {

/// What the tables of one kind of means are called.
struct MeansLayout {
    std::string title;
    std::string control_title;
    std::vector<SheetColumn> columns;
    // Goes into the titles of the groups' table and plot, not into those of the control group.
    std::string test_line;
};

// Adjusted means use these columns alone; plain means append the covariates to them.
std::vector<SheetColumn> measure_columns(const Analysis& analysis) {
    std::vector<SheetColumn> columns;
    for (const std::string& name : measure_names(analysis)) {
        columns.push_back({"Depend.", name});
    }
    return columns;
}

ResultsSheetCall means_sheet(const Analysis& analysis, const MeansTable& table,
                             const std::vector<SheetColumn>& columns) {
    ResultsSheetCall sheet{.label_heading = {"", "", level_heading(analysis, table.factors)},
                           .columns = columns};
    for (const MeansRow& row : table.rows) {
        std::vector<SheetCell> cells(columns.size(), std::nullopt);
        // A row without means keeps its empty cells. Otherwise `assign` replaces them all, so the
        // means must come in the order and number of `columns`.
        if (row.means) cells.assign(row.means->begin(), row.means->end());
        sheet.rows.push_back({level_labels(analysis, table.factors, row.levels), cells});
    }
    return sheet;
}

// The sheet is shown again after each plot or change of level, until Esc. It is taken by value
// because the loop writes the legend and the position into it.
void show_with_plot(const Analysis& analysis, ResultsSheetCall sheet, const PlottedMeans& means) {
    const auto plot = [&] { mnv_plot_interaction(analysis, means); };
    // The sheet's own graph key draws the same interaction plot as F10, whatever cell it is called
    // from.
    sheet.graph = {.direction = GraphDirection::at_once,
                   .module_graph = [&](int, int, SeriesClass) { plot(); }};
    sheet.ending_keys = {Key::f10, Key::f7};
    double& level = analysis.settings.marking_level;
    for (;;) {
        // Rebuilt on each pass, since F7 may have changed the level it displays.
        sheet.key_legend = marking_keys_legend(level);
        const SheetEnd end = out_show_results_sheet(sheet);
        if (end.key == Key::esc) return;
        // Reopens the sheet where the user left it instead of at the top.
        sheet.first_row = end.row;
        sheet.first_column = end.column;
        if (end.key == Key::f10) plot();
        if (end.key == Key::f7) edit_marking_level(level);
    }
}

void show_groups(const Analysis& analysis, const Effect& effect, const MeansTable& table,
                 const MeansLayout& layout) {
    ResultsSheetCall sheet = means_sheet(analysis, table, layout.columns);
    sheet.titles = {layout.title, mnv_write_effect_name(analysis.design(), effect),
                    layout.test_line};
    // Without factors there is a single overall row and nothing to plot, so the sheet is shown
    // once. `front()` needs a row, which the check in `show_tables` ensures.
    if (table.factors.empty()) {
        sheet.rows.front().label = "All Groups";
        out_show_results_sheet(sheet);
        return;
    }
    PlottedMeans plotted{.table = table, .title = layout.title, .test_line = layout.test_line};
    for (const SheetColumn& column : layout.columns) {
        // The lower title holds the variable or function; the upper one is just a caption such as
        // "Depend.".
        plotted.column_names.push_back(column.lower_title);
    }
    show_with_plot(analysis, sheet, plotted);
}

void show_control_group(const Analysis& analysis, const MeansTable& table,
                        const MeansLayout& layout) {
    ResultsSheetCall sheet = means_sheet(analysis, table, layout.columns);
    sheet.titles = {layout.control_title};
    // `front()` relies on the caller having checked that the control group has rows.
    if (table.factors.empty()) sheet.rows.front().label = "Isolated control group";
    out_show_results_sheet(sheet);
}

void show_tables(const Analysis& analysis, const Effect& effect, const EffectMeans& means,
                 const MeansLayout& layout) {
    const HelpPage help(HELP_MEANS);
    // Also true of a table with no rows at all, so `show_groups` is never reached with an empty
    // one. The refusal skips the control group too.
    if (std::ranges::none_of(means.groups.rows,
                             [](const MeansRow& row) { return row.means.has_value(); })) {
        return refuse(" CANNOT COMPUTE MEANS FOR THIS EFFECT ");
    }
    show_groups(analysis, effect, means.groups, layout);
    if (!means.control_group.rows.empty()) {
        show_control_group(analysis, means.control_group, layout);
    }
}

void show_building_note() {
    show_activity(23, 56, "  Wait ...   ");
}

}  // namespace

void mnv_show_means(const Analysis& analysis, const Effect& effect, const std::string& test_line) {
    show_building_note();
    std::vector<SheetColumn> columns = measure_columns(analysis);
    // The covariates must follow the measures here, as the cells are filled by position.
    for (int c = 0; c < analysis.design().covariates_per_occasion(); ++c) {
        columns.push_back({"Covar.  ", covariate_name(analysis, c)});
    }
    show_tables(analysis, effect, effect_means(analysis.table, effect),
                {"MEANS", "MEANS FOR ISOLATED CONTROL GROUP", columns, test_line});
}

void show_adjusted_means(const Analysis& analysis, const Effect& effect,
                         const std::string& test_line) {
    // Checked before the waiting note, so nothing appears when there is nothing to show.
    if (!analysis.options().adjusted_means || analysis.design().covariate_count == 0) return;
    show_building_note();
    const Outcome<EffectMeans> means = adjusted_effect_means(analysis.table, effect);
    // Without adjusted means no table is shown at all, not even that of the control group.
    if (!succeeded(means)) return;
    show_tables(analysis, effect, *means,
                {"ADJUSTED MEANS", "ADJUSTED MEANS FOR ISOLATED CONTROL GROUP",
                 measure_columns(analysis), test_line});
}

void show_discriminant_means(const Analysis& analysis, const Effect& effect,
                             const TestMatrices& test,
                             std::span<const DiscriminantFunction> functions) {
    if (functions.empty()) return;
    show_building_note();
    MeansLayout layout{"MEANS ON DISCRIMINANT FUNCTIONS",
                       "MEANS FOR ISOLATED CONTROL GROUP ON DISCRIMINANT FUNCTIONS"};
    // Functions are numbered from 1, so two of them head their columns "Funct.1" and "Funct.2".
    for (std::size_t number = 1; number <= functions.size(); ++number) {
        layout.columns.push_back({"Discrim.", "Funct." + std::to_string(number)});
    }
    show_tables(analysis, effect, discriminant_means(analysis.table, effect, test, functions),
                layout);
}

}  // namespace zem::anova
