/*
 * Turns the canonical roots into sheets: the successive tests, the coefficients, the factor
 * structure and the group means. In the table of tests each root is a row; in the others each root
 * is a column, filled by one helper that is told which list of the root to read. Extra rows are
 * built from single values of the same roots, so their cells line up with the columns above. Where
 * a table limits its roots, the shortened list is used for its columns and extra rows alike.
 */
#include "modules/discriminant/results/canonical_tables.hpp"

#include <optional>
#include <utility>

#include "framework/console/text/number_format.hpp"
#include "modules/common/results/matrix_sheet.hpp"
#include "modules/common/results/p_level_column.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/results/sheets.hpp"
#include "modules/discriminant/stats/work_space.hpp"

namespace zem::discriminant {
namespace {

using Roots = std::span<const CanonicalRoot>;

/// A column for each root, filled from one of its lists.
ResultsSheetCall root_table(MatrixSheet layout, Roots roots,
                            std::vector<double> CanonicalRoot::*values) {
    // The layout only views its column titles, so they need a variable that lives until the sheet
    // has been built.
    const std::vector<std::string> titles = root_labels(static_cast<int>(roots.size()));
    layout.column_titles = titles;
    ResultsSheetCall table = dsc_empty_sheet(layout);
    // Each turn adds one cell to every row, which puts the columns in the order of the roots. The
    // rows come from the row labels, so the chosen list must have at least as many values as there
    // are labels.
    for (const CanonicalRoot& root : roots) {
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            table.rows[i].cells.emplace_back((root.*values)[i]);
        }
    }
    return table;
}

// Gives one cell per root, in the order of the span. It must get the same span as the table it is
// added to, or the figures would stand under the wrong roots.
SheetRow root_row(std::string label, Roots roots, double CanonicalRoot::*value) {
    SheetRow row{.label = std::move(label)};
    for (const CanonicalRoot& root : roots) {
        row.cells.emplace_back(root.*value);
    }
    return row;
}

// To be called after the table has been filled, because the filling goes by row position from the
// top. The percentages are taken as the roots hold them and not worked out again for a shortened
// list.
void add_eigenvalues(ResultsSheetCall& table, Roots roots) {
    table.rows.insert(table.rows.end(),
                      {separator_row(), root_row("Eigenval", roots, &CanonicalRoot::eigenvalue),
                       root_row("Cumul. %", roots, &CanonicalRoot::cumulative_percent)});
}

}  // namespace

ResultsSheetCall root_tests_table(Roots roots) {
    ResultsSheetCall table{.titles = {"Chi-Square Tests with Successive Roots Removed"},
                           .label_heading = {"", "Roots", "Removed"},
                           .columns = {{" Eigen-", " value"},
                                       {"Canonicl", "   R"},
                                       {"Wilks'", "Lambda"},
                                       {"", "Chi-Sqr."},
                                       {.lower_title = " df", .whole_numbers = true},
                                       p_level_column("", "p-level")}};
    // The row for a root tests what is left after the roots before it have been removed.
    for (const CanonicalRoot& root : roots) {
        const RootTest& test = root.test;
        std::optional<double> df;
        // The degrees of freedom mean nothing without their chi-square, so both cells are empty
        // together.
        if (test.chi_square) df = test.df;
        // The label is the number of rows already there, which is the number of roots removed:
        // three roots give rows 0, 1 and 2.
        table.rows.push_back({.label = con_format_integer(std::ssize(table.rows), 5),
                              .cells = {root.eigenvalue, root.canonical_r, test.wilks_lambda,
                                        test.chi_square, df, test.p}});
    }
    return table;
}

std::vector<ResultsSheetCall> coefficient_tables(Roots roots,
                                                 std::span<const std::string> variables) {
    // The limit depends on the number of variables as well as roots. It must not exceed the number
    // of roots, which `first` requires.
    const Roots shown = roots.first(roots_in_coefficient_table(static_cast<int>(variables.size()),
                                                               static_cast<int>(roots.size())));
    const auto layout = [&](const char* title) {
        return MatrixSheet{.titles = {title, " for Canonical Variables "},
                           .label_heading = "Variable",
                           .row_labels = variables};
    };
    ResultsSheetCall raw =
        root_table(layout("    Raw Coefficients     "), shown, &CanonicalRoot::raw_coefficients);
    // Only the raw coefficients get a constant. It goes between two separators, below the
    // variables and above the eigenvalues.
    raw.rows.insert(raw.rows.end(),
                    {separator_row(), root_row("Constant", shown, &CanonicalRoot::constant)});
    add_eigenvalues(raw, shown);
    ResultsSheetCall standardized = root_table(layout("Standardized Coefficients"), shown,
                                               &CanonicalRoot::standardized_coefficients);
    add_eigenvalues(standardized, shown);
    // The room for small figures is made last, when the constants and eigenvalues are already
    // among the rows.
    return {with_room_for_small_figures(raw), with_room_for_small_figures(standardized)};
}

// This table has a limit of its own, so it need not show as many roots as the coefficient tables.
ResultsSheetCall factor_structure_table(Roots roots, std::span<const std::string> variables) {
    const Roots shown = roots.first(roots_in_structure_table(static_cast<int>(variables.size()),
                                                             static_cast<int>(roots.size())));
    return root_table(
        {.titles = {"      Factor Structure Matrix ", "Correlations Variables - Canonical Roots",
                    "  (Pooled-within-groups correlations)"},
         .label_heading = "Variable",
         .row_labels = variables},
        shown, &CanonicalRoot::structure);
}

// Group names and means are paired by position, so `groups` must be in the order of the means in
// each root.
ResultsSheetCall root_means_table(Roots roots, std::span<const std::string> groups) {
    return root_table({.titles = {"Means of Canonical Variables"},
                       .label_heading = "Group",
                       .row_labels = groups},
                      roots, &CanonicalRoot::group_means);
}

}  // namespace zem::discriminant
