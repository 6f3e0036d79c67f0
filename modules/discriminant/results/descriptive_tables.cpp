/*
 * Turns group statistics and symmetric matrices into sheet descriptions, without showing them.
 * Means and standard deviations share one builder, which takes the figures by group and overall
 * and adds the case counts as a last column. The caller shows the result and maps its rows and
 * columns back to groups and variables.
 */
#include "modules/discriminant/results/descriptive_tables.hpp"

#include <cstdint>
#include <span>
#include <utility>

#include "modules/common/results/matrix_sheet.hpp"
#include "modules/discriminant/results/sheets.hpp"

namespace zem::discriminant {
namespace {

// The count goes in after the values, so it falls under the "Valid N" column that group_table
// appends after the variables.
SheetRow group_row(std::string label, std::span<const double> values, std::int64_t cases) {
    SheetRow row{.label = std::move(label), .cells = {values.begin(), values.end()}};
    row.cells.emplace_back(cases);
    return row;
}

ResultsSheetCall group_table(std::string title, const Matrix& by_group,
                             std::span<const double> overall, const GroupStatistics& data,
                             const Labels& labels) {
    ResultsSheetCall table = dsc_empty_sheet({.titles = {std::move(title)},
                                              .label_heading = "Group",
                                              .column_titles = labels.variables});
    // Needs at least one variable, as front() on an empty list of columns is undefined. It has to
    // precede the "Valid N" column only in the sense that the first column must be a variable.
    table.columns.front().upper_title = "Variable";
    table.columns.push_back({.lower_title = "Valid N", .whole_numbers = true});
    for (int group = 0; group < data.groups(); ++group) {
        table.rows.push_back(
            group_row(labels.groups[group], by_group.row(group), data.group_sizes[group]));
    }
    // With 2 groups this is row 2 and "All Grps" is row 3. The histogram callback of the menu
    // finds the separator by the number of groups, so a row added above would shift its choice.
    table.rows.push_back(separator_row());
    table.rows.push_back(group_row("All Grps", overall, data.cases));
    return with_room_for_small_figures(std::move(table));
}

}  // namespace

ResultsSheetCall variable_matrix_table(std::string title, const SymmetricMatrix& matrix,
                                       const Labels& labels) {
    return dsc_matrix_sheet({.titles = {std::move(title)},
                             .label_heading = "Variable",
                             .row_labels = labels.variables,
                             .column_titles = labels.variables},
                            matrix.dense());
}

ResultsSheetCall means_table(const GroupStatistics& data, const Labels& labels) {
    return group_table("Means", data.group_means, data.total_means, data, labels);
}

ResultsSheetCall std_dev_table(const GroupStatistics& data, const Labels& labels) {
    return group_table("Standard Deviations", data.group_std_dev, data.total_std_dev, data, labels);
}

}  // namespace zem::discriminant
