/*
 * Shows covariance and correlation matrices, and tables of means or standard deviations by group,
 * all from the moments that the data pass left in the analysis; the data file is not read again.
 * The matrix functions differ only in which moments they take and in their titles, and meet in
 * show_matrices. The descriptive tables share one function, which is told by a member pointer
 * which statistic to print. Variables keep one order throughout, dependent variables before
 * covariates, so one index serves columns, rows and moments.
 */
#include "modules/anova/results/descriptive/group_tables.hpp"

#include <optional>
#include <string>
#include <vector>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/descriptive/group_cases.hpp"
#include "modules/anova/results/descriptive/refusals.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/descriptive/group_statistics.hpp"

namespace zem::anova {
namespace {

using Statistic = std::optional<double> GroupStatistics::*;

std::vector<SheetColumn> variable_columns(const Analysis& analysis) {
    std::vector<SheetColumn> columns;
    for (const std::string& name : variable_names(analysis)) {
        // The number of columns so far is the index of the variable being added. With 2 dependent
        // variables the third name has index 2 and is the first covariate.
        const bool covariate = std::ssize(columns) >= analysis.design().dependent_count;
        columns.push_back({covariate ? "Covar.  " : "", name});
    }
    return columns;
}

// `element` is called with row and column, both counted as in variable_columns, and works out one
// cell at a time.
template <typename Element>
ResultsSheetCall matrix_table(const Analysis& analysis, const std::string& title, Element element) {
    ResultsSheetCall sheet{
        .titles = {title}, .label_heading = {"variable"}, .columns = variable_columns(analysis)};
    const int order = analysis.design().variables();
    for (int i = 0; i < order; ++i) {
        // The row takes its name from the column with the same index, so both sides of the matrix
        // agree.
        SheetRow row{.label = sheet.columns[i].lower_title};
        for (int j = 0; j < order; ++j) {
            row.cells.emplace_back(element(i, j));
        }
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

struct MatrixTitles {
    std::string covariances;
    std::string correlations;
};

void show_matrices(const Analysis& analysis, const SymmetricMatrix& covariances,
                   const MatrixTitles& titles) {
    // Checked before either sheet is built, so a matrix that is too large gives one refusal and
    // not two.
    if (covariances.order() > MAX_DISPLAYED_ORDER) {
        return refuse(" MATRIX TOO LARGE; cannot be displayed ");
    }
    out_show_results_sheet(matrix_table(analysis, titles.covariances,
                                        [&](int i, int j) { return covariances(i, j); }));
    // The correlations are derived from the covariances cell by cell, so no second matrix is
    // computed or stored.
    out_show_results_sheet(matrix_table(analysis, titles.correlations, [&](int i, int j) {
        return correlation(covariances, i, j);
    }));
}

// The cells follow variable_columns, and the count comes last, under the "Valid N" column that the
// caller adds. A statistic is optional, so one that a group cannot provide is passed on as an
// empty value and the row keeps its length.
SheetRow group_row(std::string label, const Moments& group, Statistic statistic) {
    SheetRow row{.label = std::move(label)};
    for (int variable = 0; variable < group.variables(); ++variable) {
        row.cells.emplace_back(group_statistics(group, variable).*statistic);
    }
    row.cells.emplace_back(group.count());
    return row;
}

void mnv_show_group_descriptives(const Analysis& analysis, std::string title, Statistic statistic) {
    const Design& design = analysis.design();
    ResultsSheetCall sheet{
        .titles = {std::move(title)},
        .label_heading = {level_heading(analysis, factor_indexes(design.between_factors()))},
        .columns = variable_columns(analysis)};
    sheet.columns.push_back({.lower_title = "Valid N ", .whole_numbers = true});
    for (int cell = 0; cell < design.groups(); ++cell) {
        sheet.rows.push_back(
            group_row(group_name(analysis, cell), analysis.table.cell(cell), statistic));
    }
    // With one group this row would repeat the only row above it.
    if (design.groups() > 1) {
        sheet.rows.push_back(group_row("All Groups", analysis.table.total(), statistic));
    }
    out_show_results_sheet(sheet);
}

}  // namespace

// Works from the separate cells, whereas the total matrices take all cases as one group and so
// include the differences between group means.
void show_pooled_matrices(const Analysis& analysis) {
    const auto covariances = pooled_covariances(analysis.table.cells());
    if (!covariances) return refuse(TOO_FEW_GROUPS);
    show_matrices(analysis, *covariances,
                  {"Pooled Within-Groups Covariances", "Pooled Within-Groups Correlations"});
}

void show_total_matrices(const Analysis& analysis) {
    const auto covariances = group_covariances(analysis.table.total());
    if (!covariances) return refuse(LESS_THAN_TWO_CASES);
    show_matrices(analysis, *covariances, {"Covariances (Total)", "Correlations (Total)"});
}

void show_group_matrices(const Analysis& analysis) {
    if (analysis.design().groups() == 1) return refuse(ONLY_ONE_GROUP);
    // The list is asked for without "All Groups", so the chosen group has a cell, and the
    // dereference below depends on it.
    const std::optional<Group> group = mnv_select_group(analysis, GroupList::cells);
    if (!group) return;
    const auto covariances = group_covariances(analysis.table.cell(*group->cell));
    // The selection has only ruled out an empty group; one with a single case, for instance, still
    // has no covariances.
    if (!covariances) return refuse(" TOO FEW VALID CASES IN THIS GROUP; ");
    show_matrices(analysis, *covariances,
                  {"Within-Group Covariance Matrix; Group: " + group->name,
                   "Within-Group Correlation Matrix; Group: " + group->name});
}

void show_group_means(const Analysis& analysis) {
    mnv_show_group_descriptives(analysis, "Means", &GroupStatistics::mean);
}

void show_group_deviations(const Analysis& analysis) {
    mnv_show_group_descriptives(analysis, "Standard Deviations",
                                &GroupStatistics::standard_deviation);
}

}  // namespace zem::anova
