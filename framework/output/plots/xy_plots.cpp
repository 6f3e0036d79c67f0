/*
 * Builds graph records for curves over an x axis: general line graphs, stepped product-limit
 * curves and life-table values over their intervals. The specialised builders work out scales,
 * labels and series, then hand an XyGraph to one common function that gives out colours and dashes
 * and restyles the first series. For life tables the time axis comes from the interval times and
 * the y axis from the series that are kept. Labels may change the x step, and the common function
 * uses that step for the width of bars, so the axis must be finished first.
 */
#include "framework/output/plots/xy_plots.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "framework/console/text/number_format.hpp"
#include "framework/output/graph/axis_scaling.hpp"

namespace zem {
namespace {

// Dashes start over at the seventh series, but the ten colours all differ, so no two series look
// the same.
constexpr std::array<std::uint8_t, MAX_GRAPH_SERIES> COLOURS{10, 12, 5, 15, 1, 13, 14, 11, 7, 2};
constexpr std::array<std::uint8_t, MAX_GRAPH_SERIES> DASHES{0, 1, 3, 4, 5, 6, 0, 1, 3, 4};
constexpr std::size_t MOST_INTERVAL_LABELS = 20;

void style_first_series(GraphSeries& series, double x_step) {
    if (series.has_bars()) {
        const std::size_t count = series.points.size();
        // Only the last gap is compared with the step. One point, or a last gap that is not
        // positive, leaves the step to decide: a gap of 2 with step 1 gives a share of 1.
        const double last_gap =
            count < 2 ? 0 : series.points[count - 1].x - series.points[count - 2].x;
        series.bar_width = BAR_SHARE * (last_gap > 0 ? std::min(last_gap, x_step) : x_step);
        series.marker_symbol = 3;
        series.marker_colour = series.bar_colour = PLOT_STYLE_FIRST;
    } else if (series.series_class == SeriesClass::steps) {
        // Replaces the colour from the table, so this must run after the series have been filled.
        // A plain line matches neither branch and keeps the table's style.
        series.markers = true;
        series.marker_symbol = 0;
        series.marker_colour = PLOT_STYLE_FIRST;
        series.line_colour = PLOT_STYLE_CURVE;
    }
}

int whole_decades(double value) {
    // Counts powers of ten in either direction: 250 gives 2 and 0.05 gives 1. Zero and negative
    // values give 0, as they have no logarithm.
    return value > 0 ? static_cast<int>(std::abs(std::log10(value))) : 0;
}

/// The decimals, at most `most`, behind which the value has only zeros.
int decimals_of(double value, int most) {
    int decimals = 0;
    // 0.25 becomes 2.5 and then 25, so it has two decimals. The tolerance absorbs the rounding
    // error of values such as 0.1.
    for (; decimals < most; ++decimals, value *= 10) {
        if (std::abs(value - std::round(value)) < 1e-4) break;
    }
    return decimals;
}

/// As wide as the end of the axis, and wider where a label would lose decimals.
NumberFormat label_format(std::span<const double> positions, const AxisScale& axis) {
    NumberFormat format{.width = whole_decades(axis.maximum) + 2,
                        .decimals = whole_decades(axis.step) + 2};
    for (const double position : positions) {
        // A value below 1 still shows one digit before the point; its decades would count places
        // behind the point instead.
        const int digits = std::abs(position) < 1 ? 1 : whole_decades(std::abs(position)) + 1;
        const int sign_and_point = position < 0 ? 2 : 1;
        // With an axis ending at 60 and step 5 the format starts at width 3 with 2 decimals; the
        // position 12.5 needs two digits, a point and one decimal, which widens it to 4.
        format.width = std::max(format.width,
                                digits + sign_and_point + decimals_of(position, format.decimals));
    }
    format.width = std::min(format.width, GRAPH_LABEL_LENGTH);
    return format;
}

/// The interval starts, and more at the distance of the last two while the axis has room.
std::vector<double> label_positions(const SurvivalPlot& plot, const AxisScale& axis) {
    const std::vector<double>& starts = plot.interval_times;
    // With too many intervals the axis gets no labels, rather than a selection of them.
    if (starts.size() > MOST_INTERVAL_LABELS) return {};
    std::vector<double> positions = starts;
    const auto unwanted = [&](double start) {
        return !std::isfinite(start) || (start < 0 && !plot.label_negative_starts);
    };
    std::erase_if(positions, unwanted);
    if (positions.size() < 2) return positions;

    const double first_gap = std::abs(positions[1] - positions[0]);
    const double last_gap = positions.back() - positions[positions.size() - 2];
    // The first gap is a divisor below, and a last gap that is not positive would add labels that
    // do not advance.
    if (first_gap == 0 || last_gap <= 0) return positions;
    // Room is counted in first gaps, less the intervals given. Starts 0, 1, 2, 3 on an axis from 0
    // to 6 leave room for 2, so 4 and 5 are added.
    const double room =
        (axis.maximum - axis.minimum) / first_gap - static_cast<double>(starts.size());
    const double last = positions.back();
    for (int more = 1; more <= room && positions.size() < MOST_INTERVAL_LABELS; ++more) {
        positions.push_back(last + more * last_gap);
    }
    return positions;
}

// The order matters: the labels depend on the extended maximum, and their format on the step as
// scaled. Only then does the distance of the first two labels replace that step.
void set_time_axis(XyGraph& graph, const SurvivalPlot& plot) {
    constexpr std::size_t MOST_TICKS = 30;
    Range times;
    for (const double start : plot.interval_times)
        times.include(start);
    AxisScale& axis = graph.x_scale;
    axis = out_scale_axis(times, static_cast<int>(std::min(plot.interval_times.size(), MOST_TICKS)),
                          NOT_NEGATIVE);
    if (plot.extend_axis) axis.maximum += axis.step / 2;

    const std::vector<double> positions = label_positions(plot, axis);
    const NumberFormat format = label_format(positions, axis);
    for (const double position : positions)
        graph.labels.push_back({position, con_format_real(position, format)});
    if (positions.size() >= 2 && positions[0] != positions[1])
        axis.step = std::abs(positions[1] - positions[0]);
}

PlotSeries over_intervals(const IntervalSeries& series, std::span<const double> starts) {
    PlotSeries plotted{.legend = series.legend, .second_legend = series.second_legend};
    // The shorter list sets the length. A missing value keeps its place as a missing point, so
    // later values stay on their own times.
    for (std::size_t i = 0; i < std::min(starts.size(), series.values.size()); ++i) {
        plotted.points.push_back({starts[i], series.values[i].value_or(GraphPoint::missing().y)});
    }
    return plotted;
}

}  // namespace

GraphRecord out_build_xy_graph(const XyGraph& graph) {
    GraphRecord record{.texts = graph.texts, .x_axis = {graph.x_scale}, .y_axis = {graph.y_scale}};
    record.kind_code = graph.first_class == SeriesClass::steps ? 3 : 0;
    // Series beyond the colour table are dropped without notice.
    for (std::size_t k = 0; k < std::min(graph.series.size(), COLOURS.size()); ++k) {
        record.series.push_back({.series_class = k == 0 ? graph.first_class : graph.further_class,
                                 .points = graph.series[k].points,
                                 .legend = graph.series[k].legend,
                                 .second_legend = graph.series[k].second_legend,
                                 .line_dash = DASHES[k],
                                 .line_colour = COLOURS[k]});
    }
    if (!record.series.empty()) style_first_series(record.series.front(), graph.x_scale.step);
    for (const GraphLabel& label : graph.labels)
        out_insert_graph_label(record, label.position, label.text);
    return record;
}

GraphRecord out_product_limit_plot(const GraphTexts& texts, std::vector<GraphPoint> points,
                                   const PlotBounds& bounds) {
    constexpr int X_TICKS = 10;
    constexpr int Y_TICKS = 14;
    GraphExtent extent;
    // The extent has to be read here, since the points are moved away below.
    extent.include(points);
    return out_build_xy_graph({.texts = texts,
                               .x_scale = out_scale_axis(extent.x, X_TICKS, bounds.x),
                               .y_scale = out_scale_axis(extent.y, Y_TICKS, bounds.y),
                               .series = {{.points = std::move(points)}},
                               .first_class = SeriesClass::steps});
}

GraphRecord out_survival_plot(const SurvivalPlot& plot) {
    constexpr int Y_TICKS = 10;
    XyGraph graph{
        .texts = plot.texts, .first_class = plot.first_class, .further_class = plot.further_class};
    set_time_axis(graph, plot);

    GraphExtent extent;
    for (const IntervalSeries& series : plot.series) {
        PlotSeries plotted = over_intervals(series, plot.interval_times);
        // If the first series has no drawable point, the second moves to the front but is drawn in
        // the further class, not as the bars or steps meant for the first.
        if (std::ranges::none_of(plotted.points, &GraphPoint::drawable)) {
            // The style of the first series is not handed down to the next.
            if (graph.series.empty()) graph.first_class = plot.further_class;
            continue;
        }
        extent.include(plotted.points);
        graph.series.push_back(std::move(plotted));
    }
    graph.y_scale = out_scale_axis(extent.y, Y_TICKS, plot.values);
    // Values without a negative start at 0, so a curve between 0.6 and 1 is not drawn as if it
    // fell to the bottom.
    if (extent.y.minimum >= 0) graph.y_scale.minimum = 0;
    return out_build_xy_graph(graph);
}

}  // namespace zem
