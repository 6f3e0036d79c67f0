/*
 * Builds the sheets and rows for classification from results worked out elsewhere. The functions
 * are split over several tables when there are many groups, with enough decimals for the listed
 * figures to be used by hand. The matrix has observed groups as rows and predicted ones as
 * columns, with percentages and totals when there is room. For the listing by case, one routine
 * makes the sheet and another each row; both choose their cells by the same statistic and must
 * stay in step.
 */
#include "modules/discriminant/results/classification_tables.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/console/text/number_format.hpp"
#include "modules/common/results/matrix_sheet.hpp"
#include "modules/discriminant/results/case_listing.hpp"
#include "modules/discriminant/results/sheets.hpp"
#include "modules/discriminant/stats/classification_functions.hpp"
#include "modules/discriminant/stats/work_space.hpp"

namespace zem::discriminant {
namespace {

/// A score from coefficients and a constant rounded to d decimals is off by at most
/// 10^-d (1 + sum of |x_j|) / 2. These decimals keep that below half a unit in the second decimal
/// of the score of a case within three standard deviations of its group's mean, so that the listed
/// functions classify the cases as the program does, but for near ties.
int function_decimals(const Model& model) {
    constexpr double SCORE_ROUNDING = 0.005;
    constexpr double SPREAD = 3;
    const GroupStatistics data = model.entered_data();
    // The widest group decides for all functions. Starting at 1 means that even tiny values get
    // two decimals: 1 / 2 / 0.005 is 100, whose logarithm is 2.
    double largest_sum = 1;
    for (int group = 0; group < data.groups(); ++group) {
        // The 1 stands for the rounding of the constant, which is not multiplied by any value.
        double sum = 1;
        for (int variable = 0; variable < data.variables(); ++variable) {
            const double spread = data.group_std_dev(group, variable);
            // A spread that is not finite is left out and the mean alone counts; otherwise it
            // would spoil the sum and the number of decimals.
            sum += std::abs(data.group_means(group, variable)) +
                   (std::isfinite(spread) ? SPREAD * spread : 0);
        }
        largest_sum = std::max(largest_sum, sum);
    }
    // A largest sum of 50 gives 50 / 2 / 0.005 = 5000, whose logarithm is about 3.7, so 4
    // decimals. The error is then at most 0.0001 * 50 / 2 = 0.0025, within the 0.005 allowed.
    return std::max(0, static_cast<int>(std::ceil(std::log10(largest_sum / 2 / SCORE_ROUNDING))));
}

ResultsSheetCall function_table(std::span<const ClassificationFunction> functions,
                                std::span<const std::string> groups,
                                std::span<const std::string> variables, int decimals) {
    ResultsSheetCall table = dsc_empty_sheet({.titles = {"Classification Functions"},
                                              .label_heading = "Variable",
                                              .row_labels = variables,
                                              .column_titles = groups});
    // The constants are gathered while the coefficients are filled in, so their cells follow the
    // same order of groups. They are added only afterwards, because the filling finds variable i
    // in row i.
    SheetRow constants{.label = "Constant"};
    for (const ClassificationFunction& function : functions) {
        for (std::size_t i = 0; i < variables.size(); ++i) {
            table.rows[i].cells.emplace_back(function.coefficients[i]);
        }
        constants.cells.emplace_back(function.constant);
    }
    table.rows.insert(table.rows.end(), {separator_row(), constants});
    return with_room_for_decimals(std::move(table), decimals);
}

SheetColumn group_column(double prior, const std::string& label) {
    return {.upper_title = "p=" + con_format_real_auto(prior, {.width = 6}), .lower_title = label};
}

// Expects a matrix whose rows are already filled, with group i in row i. The new column goes in
// front, so each row must get its percentage in front too. With two groups the last row reads:
// overall percentage, cases predicted into the first group, cases predicted into the second.
void add_percentages_and_totals(ResultsSheetCall& table, const ClassificationMatrix& matrix) {
    table.columns.insert(table.columns.begin(), {"Percent", "Correct"});
    SheetRow totals{.label = "Total", .cells = {matrix.total_percent_correct()}};
    for (int group = 0; group < matrix.groups(); ++group) {
        std::vector<SheetCell>& cells = table.rows[group].cells;
        cells.insert(cells.begin(), matrix.percent_correct(group));
        totals.cells.emplace_back(matrix.predicted_total(group));
    }
    table.rows.insert(table.rows.end(), {separator_row(), totals});
}

const char* listing_title(CaseStatistic statistic) {
    if (statistic == CaseStatistic::classifications) return "       Classification of Cases";
    return statistic == CaseStatistic::distances
               ? "Squared Mahalanobis Distances from Group Centroids"
               : "        Posterior Probabilities";
}

}  // namespace

std::vector<ResultsSheetCall> classification_function_tables(const Model& model,
                                                             const Labels& labels) {
    const std::vector<ClassificationFunction> functions = classification_functions(model);
    const std::vector<std::string> variables = labels.names(model.in_model());
    // The loop advances by this number, so it has to be at least 1.
    const std::size_t per_table = functions_per_chunk(model.size());
    std::vector<ResultsSheetCall> tables;
    // Seven functions at three per table give tables of three, three and one.
    for (std::size_t first = 0; first < functions.size(); first += per_table) {
        const std::size_t count = std::min(per_table, functions.size() - first);
        // Functions and group names are cut at the same places, which keeps each function under
        // its own group. The decimals depend on the model alone and so are the same in all the
        // tables.
        tables.push_back(function_table(std::span(functions).subspan(first, count),
                                        std::span(labels.groups).subspan(first, count), variables,
                                        function_decimals(model)));
    }
    return tables;
}

ResultsSheetCall classification_matrix_table(const ClassificationMatrix& matrix,
                                             std::span<const double> priors, const Labels& labels) {
    ResultsSheetCall table = dsc_empty_sheet(
        {.titles = {"       CLASSIFICATION MATRIX", "   Rows: Observed classifications",
                    "Columns: Predicted classifications"},
         .label_heading = "Group",
         .row_labels = labels.groups});
    // Each turn adds the column of a group and fills the row of that same group. All rows are
    // there beforehand, made from the group names.
    for (int group = 0; group < matrix.groups(); ++group) {
        table.columns.push_back(group_column(priors[group], labels.groups[group]));
        // The column helper also serves sheets with fractions, so the counts are set to whole
        // numbers here.
        table.columns.back().whole_numbers = true;
        for (int predicted = 0; predicted < matrix.groups(); ++predicted) {
            table.rows[group].cells.emplace_back(matrix.count(group, predicted));
        }
    }
    // This comes after the loop, since it puts a column in front and rows at the end. With more
    // groups the matrix is shown without them.
    if (matrix.groups() <= MAX_GROUPS_WITH_TOTALS) add_percentages_and_totals(table, matrix);
    return table;
}

ResultsSheetCall case_results_sheet(CaseStatistic statistic, std::span<const double> priors,
                                    const Labels& labels) {
    ResultsSheetCall sheet = dsc_empty_sheet(
        {.titles = {listing_title(statistic), "Incorrect classifications are marked with *"},
         .label_heading = "Case",
         .label_width = case_label_length()});
    sheet.columns.push_back({"Observed", "Classif."});
    // For classifications the columns are headed by rank, 1 for the group ranked first, because a
    // column then holds different groups in different rows. Otherwise each column belongs to one
    // group and shows its prior and name.
    for (int group = 0; group < std::ssize(priors); ++group) {
        sheet.columns.push_back(statistic == CaseStatistic::classifications
                                    ? SheetColumn{.lower_title = con_format_integer(group + 1, 4)}
                                    : group_column(priors[group], labels.groups[group]));
    }
    return sheet;
}

SheetRow case_results_row(CaseStatistic statistic, const Classification& result,
                          std::optional<int> observed, const Labels& labels) {
    const bool by_distance = statistic == CaseStatistic::distances;
    // A case can be nearest to one group and still be predicted into another when the priors
    // differ. The mark follows the figures shown, so a case may be marked in one listing and not
    // in another.
    const int assigned = by_distance ? result.nearest() : result.predicted();
    // Without an observed group there is nothing to compare with, so the case shows dashes and is
    // never marked.
    SheetRow row{.cells = {observed ? labels.groups[*observed] : std::string("  ---   ")},
                 .marked = observed && *observed != assigned};
    if (statistic == CaseStatistic::classifications) {
        for (const int group : result.ranking) {
            row.cells.emplace_back(labels.groups[group]);
        }
    } else {
        // These values are in the order of the groups, as are the columns of the sheet.
        const auto& values = by_distance ? result.squared_distances : result.posteriors;
        row.cells.insert(row.cells.end(), values.begin(), values.end());
    }
    return row;
}

}  // namespace zem::discriminant
