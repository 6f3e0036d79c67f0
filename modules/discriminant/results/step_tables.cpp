/*
 * Arranges the statistics of a model, its group distances or its steps as result sheets. The
 * tables of variables in and out of the model share one builder and differ in their rows, title
 * and one column heading. The distance tables share another, which is given a function that picks
 * the figure from each pair of groups. The sheets are returned, and showing them is left to the
 * caller.
 */
#include "modules/discriminant/results/step_tables.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "modules/common/results/matrix_sheet.hpp"
#include "modules/common/results/p_level_column.hpp"
#include "modules/discriminant/stats/variable_tables.hpp"

namespace zem::discriminant {
namespace {

std::string df_text(DegreesOfFreedom df) {
    return std::to_string(df.df1) + "," + std::to_string(df.df2);
}

// One pair of degrees of freedom holds for the whole table and so stands in the title, where 2 and
// 40 read as "2,40". The action is the second line of the F column's heading, "remove" or "enter".
ResultsSheetCall variable_table(const VariableTable& variables, const Labels& labels,
                                std::string title, std::string action) {
    ResultsSheetCall table = dsc_empty_sheet(
        {.titles = {std::move(title), "Df for all F-tests: " + df_text(variables.df)},
         .label_heading = "Variable"});
    table.columns = {
        {"Wilks'", "Lambda"},          {"Partial", "Lambda"}, {"F to", std::move(action)},
        p_level_column("", "p-level"), {"", "Toler."},        {"1-Toler.", "(R-Sqr.)"}};
    // Cells meet their columns by position alone, so a column added or moved above needs the same
    // change here.
    for (const VariableRow& row : variables.rows) {
        table.rows.push_back({.label = labels.variables[row.variable],
                              .cells = {row.wilks_lambda, row.partial_lambda, row.f, row.p,
                                        row.tolerance, row.r_squared()}});
    }
    return table;
}

// A square table with the groups down the side and across the top. The figure can be a pointer to
// a member or a lambda, since std::function calls either one on a pair.
ResultsSheetCall pair_table(std::string title, const GroupDistances& distances,
                            const Labels& labels,
                            const std::function<SheetCell(const GroupDistance&)>& figure) {
    ResultsSheetCall table = dsc_empty_sheet({.titles = {std::move(title)},
                                              .label_heading = "Group",
                                              .row_labels = labels.groups,
                                              .column_titles = labels.groups});
    // The sheet's row number is used directly as an index into the pairs, so these need an entry
    // for every row, in the order of the group labels.
    for (std::size_t group = 0; group < table.rows.size(); ++group) {
        for (const GroupDistance& pair : distances.pairs[group]) {
            table.rows[group].cells.push_back(figure(pair));
        }
    }
    return table;
}

// Rebuilds each column from its two titles, so any other setting of the old column is lost. The
// rows stay as they are, which lets this run after the cells are filled.
ResultsSheetCall p_level_table(ResultsSheetCall table) {
    for (SheetColumn& column : table.columns) {
        column = p_level_column(std::move(column.upper_title), std::move(column.lower_title));
    }
    return table;
}

// Gives eleven cells in the order of the columns in step_summary_table: seven for the step, then
// four for the approximate F. The prefix of the label tells the action, so entering AGE gives
// "E-AGE" and removing it "R-AGE".
SheetRow summary_row(const Step& step, const Labels& labels) {
    const FTest& test = step.test;
    SheetRow row{
        .label = (step.action == StepAction::enter ? "E-" : "R-") + labels.variables[step.variable],
        .cells = {step.number, test.f, test.df.df1, test.df.df2, test.p, step.variables_in,
                  step.wilks_lambda}};
    if (const std::optional<RaoF>& rao = step.approximate_f) {
        row.cells.insert(row.cells.end(), {rao->f, rao->df1, rao->df2, rao->p});
    } else {
        // Without an approximate F its four places are still filled, so the row keeps its eleven
        // cells.
        constexpr int CELLS_OF_A_TEST = 4;
        row.cells.insert(row.cells.end(), CELLS_OF_A_TEST, Mark::missing);
    }
    return row;
}

}  // namespace

ResultsSheetCall variables_in_table(const Model& model, const Labels& labels) {
    return variable_table(variables_in_model(model), labels, "Variables currently in the model",
                          "remove");
}

ResultsSheetCall variables_not_in_table(const Model& model, const Labels& labels) {
    return variable_table(variables_not_in_model(model), labels,
                          "Variables currently not in the model", "enter");
}

// The p-levels are laid out like the other two figures first, and only then are their columns
// converted.
std::vector<ResultsSheetCall> distance_tables(const GroupDistances& distances,
                                              const Labels& labels) {
    const auto p_level = [&](const GroupDistance& pair) { return pair.p; };
    return {
        pair_table("Squared Mahalanobis Distances", distances, labels,
                   &GroupDistance::squared_distance),
        pair_table("F-values; df = " + df_text(distances.df), distances, labels, &GroupDistance::f),
        p_level_table(pair_table("p-levels", distances, labels, p_level))};
}

// The first six columns describe the step and its own F test, the last five Wilks' lambda and its
// approximate F. Some titles occur in both parts, so only the position tells those columns apart.
ResultsSheetCall step_summary_table(std::span<const Step> steps, const Labels& labels) {
    const auto count = [](const char* upper, const char* lower) {
        return SheetColumn{.upper_title = upper, .lower_title = lower, .whole_numbers = true};
    };
    ResultsSheetCall table{.titles = {"Summary of Stepwise Analysis"},
                           .label_heading = {"", "Variable", "Enter/Remove"},
                           .columns = {count("", "Step"),
                                       {"F to", "entr/rem"},
                                       count("", "df 1"),
                                       count("", "df 2"),
                                       p_level_column("", "p-level"),
                                       count("No. of", "vars. in"),
                                       {"", "Lambda"},
                                       {"", "F-value"},
                                       count("", "df 1"),
                                       count("", "df2"),
                                       p_level_column("", "p-level")}};
    for (const Step& step : steps) {
        table.rows.push_back(summary_row(step, labels));
    }
    return table;
}

}  // namespace zem::discriminant
