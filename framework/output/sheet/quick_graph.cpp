/*
 * Draws one row or column of a results sheet as a quick graph. Each cell becomes a point at its
 * place counted from 1, cells without a number stay as gaps, and the finished bar graph goes to
 * the histogram code to become a record. A beep answers when there is nothing to draw.
 */
#include "framework/output/sheet/quick_graph.hpp"

#include <algorithm>
#include <cmath>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "framework/output/plots/histogram.hpp"
#include "framework/output/sheet/sheet_texts.hpp"

namespace zem {
namespace {

/// The points that get a label, counted from 1: evenly spaced, from both ends inwards.
std::vector<int> labelled_points(int count, bool rounded) {
    const int most = std::min(count, MAX_GRAPH_LABELS);
    const auto point_at = [rounded](double place) {
        return static_cast<int>(rounded ? std::round(place) : std::trunc(place));
    };
    std::vector<int> points;
    // Each round adds one point from the left and its mirror image from the right. Five points
    // that all fit come as 1, 5, 2, 4, 3; the middle one is added once. If ten points had to share
    // six labels, the inset would grow by 2 and give 1, 10, 3, 8, 5, 6. The loop ends early when
    // the two sides cross.
    for (int pair = 0; std::ssize(points) < most; ++pair) {
        const double inset = count > most ? 1.0 * pair * count / (most - 1) : pair;
        const int low = point_at(1 + inset);
        const int high = point_at(count - inset);
        if (low > high) break;
        points.push_back(low);
        if (high > low && std::ssize(points) < most) points.push_back(high);
    }
    return points;
}

std::string label_of(const ResultsSheetCall& sheet, const QuickGraph& graph, int index) {
    constexpr int LABEL_LENGTH = 8;
    // The points of a row are the columns, so they are named by column titles; those of a column
    // are named by row labels.
    if (!graph.of_row) return std::string(trim(sheet.rows[index].label).substr(0, LABEL_LENGTH));
    const SheetColumn& column = sheet.columns[index];
    std::string both(trim(column.upper_title));
    return both.append(trim(column.lower_title)).substr(0, LABEL_LENGTH);
}

AxisScale x_scale(int count, bool round_step) {
    constexpr int MOST_SINGLE_STEPS = 100;
    // One empty place is kept at either end, so the first and last bars do not touch the frame. A
    // rounded step is used from 100 points on, where the maximum reaches 101.
    AxisScale scale{.minimum = 0, .maximum = count + 1.0, .step = 1};
    if (round_step && scale.maximum > MOST_SINGLE_STEPS) {
        scale.step = out_choose_axis_range({scale.minimum, scale.maximum}).step;
    }
    return scale;
}

/// Bars and steps rise from zero where they can; anything else gets a margin below.
double y_minimum(Range values, SeriesClass kind) {
    const bool rises_from_zero = kind == SeriesClass::bars || kind == SeriesClass::steps;
    // Values from 2 to 12 start at 0 as bars and at 1 as a line, a tenth of their range below the
    // smallest.
    if (rises_from_zero && values.minimum >= 0) return 0;
    return values.minimum - (values.maximum - values.minimum) / 10;
}

}  // namespace

std::optional<GraphRecord> out_graph_dialog(const ResultsSheetCall& sheet,
                                            const QuickGraph& graph) {
    const int count = static_cast<int>(graph.of_row ? sheet.columns.size() : sheet.rows.size());
    BarGraph bars{.x_scale = x_scale(count, sheet.graph.round_x_step), .series_class = graph.kind};
    for (int i = 0; i < count; ++i) {
        const std::optional<double> value =
            (graph.of_row ? sheet.cell(graph.index, i) : sheet.cell(i, graph.index)).number();
        bars.points.push_back({i + 1.0, value.value_or(GraphPoint::missing().y)});
        if (value) bars.y_range.include(*value);
    }
    // Must come before the minimum is worked out, which needs at least one value.
    if (bars.y_range.empty()) return std::nullopt;
    bars.y_range.minimum = y_minimum(bars.y_range, graph.kind);

    bars.texts.titles = sheet.titles;
    bars.texts.y_caption = graph.of_row ? std::string(trim(sheet.rows[graph.index].label))
                                        : out_sheet_column_name(sheet.columns[graph.index]);
    for (const int point : labelled_points(count, sheet.graph.rounded_label_positions)) {
        // The points count from 1, the rows and columns from 0.
        bars.labels.push_back({static_cast<double>(point), label_of(sheet, graph, point - 1)});
    }
    return out_sum_scores_histogram(bars);
}

void out_sheet_graph(const ResultsSheetCall& sheet, const QuickGraph& graph) {
    const Window wait_box = out_graph_wait_box();
    const std::optional<GraphRecord> record = out_graph_dialog(sheet, graph);
    // Without a record the graph call is skipped; both failures end in the same beep.
    if (!record || out_show_graph(*record) == GraphResult::nothing_to_draw) con_beep();
}

}  // namespace zem
