/*
 * Builds the sheets and graphs for a comparison of several groups. Throughout, groups are found by
 * position: `Group::number` less 1 is the index into the comparison's groups and equals
 * `Observation::group`. The descriptive sheet and the histograms are also linked by position,
 * since a row number of that sheet selects the observations to draw. Changing the order or number
 * of its rows therefore means changing `out_variable_histogram` too.
 */
#include "modules/survival/results/several_group_pages.hpp"

#include <utility>

#include "framework/console/text/text.hpp"
#include "framework/output/graph/axis_scaling.hpp"
#include "framework/output/plots/histogram.hpp"
#include "modules/survival/stats/time_summary.hpp"

namespace zem::survival {
namespace {

/// The text value of the group's code, or else the number given.
std::string label_of(const Group& group, int number) {
    // The callers choose the number: the score sheets pass the group's position, the descriptive
    // sheet its code.
    return group.text.value_or("  " + std::to_string(number));
}

SheetColumn count_column(const std::string& title) {
    return {.lower_title = title, .whole_numbers = true};
}

// Six cells, in the order of the columns in `descriptive_sheet`.
std::vector<SheetCell> summary_cells(const TimeSummary& summary) {
    return {summary.median,
            summary.mean,
            summary.standard_deviation,
            summary.counts.complete,
            summary.counts.censored,
            summary.counts.total()};
}

std::optional<GraphRecord> histogram_of_times(std::span<const Observation> observations,
                                              const std::string& subtitle) {
    std::vector<double> times;
    for (const Observation& observation : observations) {
        times.push_back(observation.time);
    }
    return out_build_histogram({"Frequency Distribution of Survival Times", subtitle},
                               std::move(times), NOT_NEGATIVE);
}

}  // namespace

ResultsSheetCall times_and_scores_sheet(std::span<const ScoredObservation> scored,
                                        std::span<const Group> groups) {
    ResultsSheetCall sheet{.titles = {"Survival times", CENSORING_NOTE},
                           .label_heading = {"", "Survival", "Time"},
                           .columns = {{"", " Group  "}, count_column(" Score  ")}};
    for (const auto& [observation, score] : scored) {
        // Needs a group for each index that occurs in the observations, and in the order of the
        // codes.
        const Group& group = groups[observation.group];
        sheet.rows.push_back({time_label(observation), {label_of(group, group.number), score}});
    }
    return sheet;
}

ResultsSheetCall group_score_sheet(const GroupComparison& comparison,
                                   std::span<const Group> groups) {
    ResultsSheetCall sheet{
        .titles = {"Summary statistics for each group"},
        .label_heading = {"", "", "Group"},
        .columns = {
            {.upper_title = "Code for", .lower_title = " Group  ", .whole_numbers = true},
            {.upper_title = "Sum of  ", .lower_title = "Scores  ", .whole_numbers = true},
            count_column("N.uncsrd"),
            {"Percent ", "uncensrd"},
            count_column("N.censrd"),
            {"Percent ", "censored"},
            count_column("Total N "),
        }};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // `comparison.groups` must have the same order as `groups` and at least as many elements.
        // The cells below follow the order of the seven columns above.
        const auto& [counts, score_sum] = comparison.groups[i];
        sheet.rows.push_back(
            {label_of(groups[i], groups[i].number),
             {groups[i].code, score_sum, counts.complete, counts.percent_complete(),
              counts.censored, counts.percent_censored(), counts.total()}});
    }
    return sheet;
}

ResultsSheetCall descriptive_sheet(std::span<const Observation> observations,
                                   std::span<const Group> groups) {
    ResultsSheetCall sheet{.titles = {"Descriptive statistics for each group"},
                           .label_heading = {"", "", " Group"},
                           .columns = {{"", " Median "},
                                       {"", " Mean   "},
                                       {"", "Std.Dv. "},
                                       count_column("No.uncsd"),
                                       count_column("N.censrd"),
                                       count_column("Total N ")}};
    for (const Group& group : groups) {
        // The group number counts from 1 and `Observation::group` from 0, hence the subtraction.
        // The observations are filtered anew for each group.
        const TimeSummary summary = summarise_times(of_group(observations, group.number - 1));
        sheet.rows.push_back({label_of(group, group.code), summary_cells(summary)});
    }
    // A line between the groups and the total. It is a row like the others, with a mark in each
    // column, and so takes up a row number.
    sheet.rows.push_back(
        {std::string(U"────────"_cp), std::vector<SheetCell>(sheet.columns.size(), Mark::rule)});
    // Summarised from all observations rather than combined from the group rows, since a median
    // cannot be derived from the medians of the groups.
    sheet.rows.push_back({"Total", summary_cells(summarise_times(observations))});
    return sheet;
}

std::optional<GraphRecord> out_variable_histogram(std::span<const Observation> observations,
                                                  std::span<const Group> groups, int row) {
    // Rows are counted from 0 as in `descriptive_sheet`. With 3 groups, rows 0 to 2 are the
    // groups, row 3 is the line, which has nothing to draw, and row 4 is the total, which takes
    // all observations. The signed size allows a plain comparison with `row`.
    const auto rule_row = std::ssize(groups);
    if (row == rule_row) return std::nullopt;
    if (row > rule_row) return histogram_of_times(observations, "");
    const Group& group = groups[row];
    return histogram_of_times(of_group(observations, row),
                              "Group: " + group.text.value_or(std::to_string(group.code)));
}

GraphRecord score_sum_plot(const GroupComparison& comparison, std::span<const Group> groups) {
    constexpr int TICKS = 14;
    BarGraph graph{
        .texts = {.titles = {"Histogram of Sum Scores"},
                  .x_caption = "Group",
                  .y_caption = "Sum Scores"},
        .x_scale = {.minimum = 0, .maximum = static_cast<double>(groups.size() + 1), .step = 1},
        .label_blanks = LabelBlanks::kept};
    Range sums;
    for (const Group& group : groups) {
        const auto position = static_cast<double>(group.number);
        const double sum = comparison.groups[group.number - 1].score_sum;
        sums.include(sum);
        graph.points.push_back({position, sum});
        graph.labels.push_back({position, group_graph_name(group, group.number)});
    }
    // The scale can be worked out only after the loop, when the range covers the sums of all
    // groups.
    const AxisScale scale = out_scale_axis(sums, TICKS);
    graph.y_range = {.minimum = scale.minimum, .maximum = scale.maximum};
    return out_sum_scores_histogram(graph);
}

}  // namespace zem::survival
