/*
 * Turns the life tables of groups into plots and results sheets. A sheet begins as rows labelled
 * with the lower limits of one table, and the callers then add titles, columns and cells. Where
 * several tables share a plot or sheet, the first supplies the interval limits for all of them, so
 * the tables must have the same intervals in the same order.
 */
#include "modules/survival/results/group_survival.hpp"

#include <array>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/plots/xy_plots.hpp"
#include "modules/survival/life_table/results/results_screen.hpp"

namespace zem::survival {
namespace {

constexpr int LIMIT_WIDTH = 8;

/// The last two hold proportions, in spite of their titles.
std::vector<SheetColumn> interval_columns() {
    // The order here must match that of `interval_cells`, since cells and columns are paired by
    // position alone.
    return {
        {.lower_title = "No.Enter", .whole_numbers = true},
        {.lower_title = "No.Cnsrd", .whole_numbers = true},
        {.lower_title = "No.Dying", .whole_numbers = true},
        {.lower_title = "% Srvvng"},
        {.lower_title = "Cum.%.Sr"},
    };
}

std::vector<SheetCell> interval_cells(const GroupInterval& interval) {
    return {interval.entering, interval.censored, interval.dying, interval.surviving,
            interval.cumulative};
}

/// A row without cells for each interval.
ResultsSheetCall sheet_of_intervals(const GroupLifeTable& table) {
    ResultsSheetCall sheet{.label_heading = {"", "Lower", "Limit"}};
    for (const GroupInterval& interval : table) {
        sheet.rows.push_back({time_text(interval.lower_limit, LIMIT_WIDTH)});
    }
    return sheet;
}

// The plots show per cent, while the sheets show the proportion itself: 0.85 is drawn as 85 but
// listed as 0.85. A missing proportion stays missing and does not become 0.
std::optional<double> percent_surviving(const GroupInterval& interval, Surviving kind) {
    const auto proportion =
        kind == Surviving::cumulative ? interval.cumulative : interval.surviving;
    return proportion ? std::optional(100 * *proportion) : std::nullopt;
}

std::string group_title(const Group& group) {
    return "Group " + std::to_string(group.number);
}

// A group without a text value is named by its code, as in "Group 2: Code 7", where 2 is its
// position and 7 the code in the data.
std::string group_key(const Group& group) {
    return group_title(group) + ": " + group.text.value_or("Code " + std::to_string(group.code));
}

}  // namespace

GraphRecord group_survival_plot(std::span<const GroupLifeTable> tables,
                                std::span<const std::string> legends, Surviving kind) {
    const std::string title =
        kind == Surviving::cumulative ? "Cumulative Percent Surviving" : "Percent Surviving";
    SurvivalPlot plot{
        .texts = {.titles = {title}, .x_caption = "Interval Start", .y_caption = title},
        .values = PERCENTAGES};
    // `front()` requires at least one table.
    for (const GroupInterval& interval : tables.front()) {
        plot.interval_times.push_back(interval.lower_limit);
    }
    for (std::size_t group = 0; group < tables.size(); ++group) {
        // The reference is used only until the next `emplace_back`, which may move the series.
        // `legends` needs an entry for each table.
        IntervalSeries& series = plot.series.emplace_back(IntervalSeries{.legend = legends[group]});
        for (const GroupInterval& interval : tables[group]) {
            series.values.push_back(percent_surviving(interval, kind));
        }
    }
    return out_survival_plot(plot);
}

bool show_group_survival_plot(std::span<const GroupLifeTable> tables,
                              std::span<const std::string> legends, Surviving kind) {
    // Put up before the plot is built, so that the user sees it during the computation.
    show_results_note(kind == Surviving::cumulative ? " Computing cumulative survival... "
                                                    : " Computing survival... ");
    return show_plot(group_survival_plot(tables, legends, kind));
}

ResultsSheetCall group_life_table_sheet(const GroupLifeTable& table, const Group& group) {
    ResultsSheetCall sheet = sheet_of_intervals(table);
    sheet.titles = {"Life Table for Group" + con_format_integer(group.number, 2),
                    group.text ? "Group: " + *group.text : ""};
    sheet.columns = interval_columns();
    // `sheet_of_intervals` made one row for each interval of this same table, so index i fits
    // both.
    for (std::size_t i = 0; i < table.size(); ++i) {
        sheet.rows[i].cells = interval_cells(table[i]);
    }
    return sheet;
}

ResultsSheetCall two_group_life_table_sheet(std::span<const GroupLifeTable> tables,
                                            std::span<const Group> groups) {
    constexpr int KEY_WIDTH = 22;
    ResultsSheetCall sheet = sheet_of_intervals(tables.front());
    // The first key is padded to 22 characters, so that the second starts at the same place
    // whatever the length of the first: "Group 1: Code 5" has 15 characters and gets 7 blanks.
    sheet.titles = {"Life Table for Group 1 and Group 2",
                    padded(group_key(groups[0]), KEY_WIDTH) + group_key(groups[1])};
    std::vector<SheetColumn> columns = interval_columns();
    // The statistic is the outer loop and the group the inner one, which puts the figures to be
    // compared next to each other: No.Enter of group 1, No.Enter of group 2, then No.Cnsrd of
    // group 1, and so on. With two tables the five statistics give ten columns. Cells are appended
    // in the same order as the columns, so the two must be added together.
    for (std::size_t column = 0; column < columns.size(); ++column) {
        for (std::size_t group = 0; group < tables.size(); ++group) {
            columns[column].upper_title = group_title(groups[group]) + " ";
            sheet.columns.push_back(columns[column]);
            for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
                sheet.rows[i].cells.push_back(interval_cells(tables[group][i])[column]);
            }
        }
    }
    return sheet;
}

}  // namespace zem::survival
