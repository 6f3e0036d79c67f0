/*
 * Turns numbers into graph records: frequency histograms with a normal curve laid over them, and
 * bar graphs of points prepared by the caller. Raw values are filtered, sorted, fitted and counted
 * into classes; then the curve is laid, the series are assembled and the axes are scaled. Counting
 * relies on ascending order. It is done before the curve widens the axis, and that growth goes by
 * whole class widths, so the bars keep their boundaries. A counted class is placed at its upper
 * boundary, which is why the x axis of a histogram is drawn one step longer than its scale.
 */
#include "framework/output/plots/histogram.hpp"

#include <algorithm>
#include <cmath>

#include "framework/console/text/number_format.hpp"
#include "framework/data/math/probability.hpp"
#include "platform/code_page.hpp"

namespace zem {
namespace {

constexpr std::uint8_t BAR_SYMBOL = 3;
constexpr std::uint8_t CURVE_SYMBOL = 6;
constexpr std::uint8_t SOLID = 0;
constexpr std::uint8_t DASHED = 1;

constexpr int FEWEST_CLASSES = 12;
constexpr int MOST_CLASSES = 20;

// Reads the spread from the two ends, so the values must be ascending. Without spread the number
// of values has no say, and the fewest classes are planned.
int planned_classes(std::span<const double> sorted_values) {
    if (sorted_values.empty() || sorted_values.front() == sorted_values.back()) {
        return FEWEST_CLASSES;
    }
    return out_planned_classes(sorted_values.size());
}

/// Whole classes for whole values: a step below 1 becomes 1, on whole limits.
AxisScale whole_classes(AxisScale axis) {
    // A step of 2.5 becomes 3, and a minimum of 5 then goes down to 3, the multiple below it. The
    // maximum stays; since the minimum can only go down, no value drops out of the axis.
    if (axis.step >= 1) {
        axis.step = std::round(axis.step);
        axis.minimum = std::floor(axis.minimum / axis.step) * axis.step;
        return axis;
    }
    return {std::floor(axis.minimum), std::ceil(axis.maximum), 1};
}

/// A value that was entered as the boundary is on it, though it may have been stored a hair below:
/// by the rounding of the boundary, or by that of a single-precision file.
bool lies_below(double value, double boundary, double width) {
    // The distance is measured in class widths, so the tolerances hold for data of any magnitude.
    // A value at or above the boundary gives a gap of 0 or less and is not below.
    const double gap = (boundary - value) / width;
    return gap > 1e-9 && !(gap < 1e-3 && con_real8_to_real4(boundary) == value);
}

/// P(X <= x); 0 for a distribution without spread.
double out_normal_expected(const NormalFit& fit, double x) {
    // The negated comparison also catches a variance that is not a number, and it keeps the
    // division below from a zero deviation.
    if (!(fit.variance > 0)) return 0;
    return dat_normal_tail((x - fit.mean) / std::sqrt(fit.variance), Tail::lower);
}

/// Moves the limit by whole steps, up or down as their sign says, until it has passed the target.
double out_extend_axis_limit(double limit, double step, double target) {
    // The limit ends strictly beyond the target: from 10 by steps of 2, a target of 13 gives 14
    // and a target of 14 gives 16. A target of 9 is already passed and leaves 10. With a step of
    // -2, a limit of 0 and a target of -3 give -4.
    return limit + step * std::max(0.0, std::floor((target - limit) / step) + 1);
}

// The search starts from 0, so an empty list, such as a curve that was left out, gives 0.
double highest_of(const std::vector<GraphPoint>& points) {
    Range heights{0, 0};
    for (const GraphPoint& point : points)
        heights.include(point.y);
    return heights.maximum;
}

GraphSeries bar_series(SeriesClass series_class, std::vector<GraphPoint> points, double width) {
    return {.series_class = series_class,
            .points = std::move(points),
            .marker_symbol = BAR_SYMBOL,
            .marker_colour = PLOT_STYLE_FIRST,
            .bar_colour = PLOT_STYLE_FIRST,
            .bar_width = width};
}

GraphSeries marker_line(double x, double height, std::string_view legend) {
    return {.points = {{x, height}, {x, 0}},
            .legend = std::string(legend),
            .line_dash = DASHED,
            .line_colour = PLOT_STYLE_CURVE};
}

void insert_labels(GraphRecord& graph, const std::vector<GraphLabel>& labels,
                   LabelBlanks blanks = LabelBlanks::squeezed) {
    for (const GraphLabel& label : labels) {
        if (blanks == LabelBlanks::kept) {
            out_insert_category_label(graph, label.position, label.text);
        } else {
            out_insert_graph_label(graph, label.position, label.text);
        }
    }
}

}  // namespace

int out_planned_classes(std::size_t values) {
    // The size is made signed before 1 is taken off; unsigned, fewer than three values would wrap
    // round to a huge number and plan the most classes. 45 values give 14 classes.
    return static_cast<int>(std::clamp(static_cast<std::ptrdiff_t>(values) / 3 - 1,
                                       std::ptrdiff_t{FEWEST_CLASSES},
                                       std::ptrdiff_t{MOST_CLASSES}));
}

bool out_all_whole(std::span<const double> values) {
    // Beyond this size every double is whole, and its neighbours may be more than 1 away.
    constexpr double LARGEST_WHOLE_NUMBER = 1e15;
    // An infinite value equals its own truncation and is refused only by the size limit. An empty
    // list counts as whole.
    return std::ranges::all_of(values, [](double value) {
        return value == std::trunc(value) && std::abs(value) <= LARGEST_WHOLE_NUMBER;
    });
}

HistogramClasses out_histogram_classes(std::span<const double> sorted_values) {
    Range range;
    for (const double value : sorted_values)
        range.include(value);
    AxisScale axis = out_scale_axis(range, planned_classes(sorted_values));
    // Rounding comes after scaling, so the number of classes can differ from the planned one.
    if (out_all_whole(sorted_values)) axis = whole_classes(axis);
    return out_count_in_classes(sorted_values, axis);
}

HistogramClasses out_count_in_classes(std::span<const double> sorted_values,
                                      const AxisScale& axis) {
    // One pass over the ascending values: classes are opened until the last one lies above the
    // value, and those skipped on the way stay with a count of 0. From minimum 0 with step 2, the
    // values 1, 2 and 5 give one each at the boundaries 2, 4 and 6. The step must be positive, or
    // no boundary would ever pass the value.
    HistogramClasses classes{.axis = axis};
    for (const double value : sorted_values) {
        // Written as a negation so that a value that is not a number is skipped too.
        if (!(value >= axis.minimum && value <= axis.maximum)) continue;
        while (classes.counts.empty() || !lies_below(value, classes.counts.back().x, axis.step)) {
            // Each boundary is computed from the minimum, not from the boundary before it, so
            // rounding errors do not add up. A value equal to the axis maximum can open a class
            // one step beyond it.
            const auto number = static_cast<double>(classes.counts.size() + 1);
            classes.counts.push_back({axis.minimum + number * axis.step, 0});
        }
        ++classes.counts.back().y;
    }
    return classes;
}

NormalFit out_fit_normal(std::span<const double> values) {
    // Mean and sum of squares are updated value by value, which avoids the loss of digits that
    // subtracting two large sums would bring. Each square is the deviation from the old mean times
    // that from the new one: 1, 2, 3 give squares of 0, 0.5 and 2, hence variance 1. The order of
    // the three statements matters. For fewer than two values the variance stays 0.
    NormalFit fit{};
    double squares = 0;
    for (const double value : values) {
        const double deviation = value - fit.mean;
        fit.mean += deviation / ++fit.count;
        squares += (value - fit.mean) * deviation;
    }
    if (fit.count > 1) fit.variance = squares / (fit.count - 1);
    return fit;
}

std::vector<GraphPoint> out_normal_curve(const NormalFit& fit, const AxisScale& axis) {
    constexpr int POINTS = 50;
    // On an axis from 0 to 48 the spacing is 1 and the points run from 0 to 49.
    const double spacing = (axis.maximum - axis.minimum) / (POINTS - 2);
    std::vector<GraphPoint> curve;
    for (int i = 0; i < POINTS; ++i) {
        const double x = axis.minimum + i * spacing;
        const double share =
            out_normal_expected(fit, x + spacing / 2) - out_normal_expected(fit, x - spacing / 2);
        // The share covers one spacing, while a bar covers one class, so it is scaled by step /
        // spacing. With spacing 1 and step 4, a share of 0.02 among 100 values becomes a height of
        // 8.
        curve.push_back({x, share * fit.count * axis.step / spacing});
    }
    return curve;
}

void out_set_histogram_axis(GraphRecord& graph, AxisScale x_scale, Range y_range,
                            SeriesClass series_class) {
    constexpr int Y_TICKS = 15;
    AxisScale y_scale = out_scale_axis(y_range, Y_TICKS);
    // Where the rounded maximum leaves more than half of the plot empty, both maximum and step are
    // halved, which keeps the number of ticks.
    if (y_scale.maximum > 2 * y_range.maximum && y_scale.step > 1) {
        y_scale.maximum /= 2;
        y_scale.step /= 2;
    }
    if (!y_range.empty()) y_scale.minimum = y_range.minimum;

    const bool frequencies = series_class == SeriesClass::histogram;
    if (frequencies) {
        // Halving may have left a broken step such as 2.5, which becomes 3 here; frequencies need
        // whole ticks.
        y_scale.step = std::ceil(y_scale.step);
        x_scale.maximum += x_scale.step;
    }
    graph.x_axis = {.scale = x_scale, .whole_numbers = true, .repeated_opposite = true};
    graph.y_axis = {.scale = y_scale, .whole_numbers = frequencies};
    graph.kind_code = series_class == SeriesClass::points ? 3 : 2;
}

double out_bar_width(std::span<const GraphPoint> points, const AxisScale& x_scale) {
    double gap = x_scale.maximum - x_scale.minimum;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double distance = std::abs(points[i].x - points[i - 1].x);
        // Points on the same place are passed over, since a gap of 0 would give bars without
        // width. Points at 1, 2 and 4 on an axis from 0 to 5 give a gap of 1.
        if (distance > 0) gap = std::min(gap, distance);
    }
    return BAR_SHARE * gap;
}

GraphRecord out_histogram_graph(const HistogramGraph& histogram) {
    GraphRecord graph{.texts = histogram.texts};
    graph.series.push_back(
        bar_series(SeriesClass::histogram, histogram.bars, BAR_SHARE * histogram.x_scale.step));
    graph.series.front().bar_placement = histogram.bar_placement;

    const double highest_bar = highest_of(histogram.bars);
    GraphSeries curve{.points = histogram.curve,
                      .marker_symbol = CURVE_SYMBOL,
                      .line_dash = SOLID,
                      .line_colour = PLOT_STYLE_CURVE};
    // The two markers share one legend, carried by the first. Only without markers does the curve
    // name itself.
    if (const std::optional<Range>& marks = histogram.two_deviations) {
        graph.series.push_back(marker_line(marks->minimum, highest_bar, U"±2 Std.Dev."_cp));
        graph.series.push_back(marker_line(marks->maximum, highest_bar, ""));
    } else {
        curve.legend = "Expected";
        curve.second_legend = "Normal";
    }
    // A curve that cannot be drawn gets no legend either.
    if (!histogram.curve.empty()) graph.series.push_back(std::move(curve));

    const Range heights{0, std::max(highest_bar, highest_of(histogram.curve))};
    out_set_histogram_axis(graph, histogram.x_scale, heights, SeriesClass::histogram);
    insert_labels(graph, histogram.labels);
    return graph;
}

std::optional<GraphRecord> out_build_histogram(const std::array<std::string, 3>& titles,
                                               std::vector<double> values,
                                               PossibleValues possible) {
    // Values that are not finite have to go before sorting: NaN breaks the ordering that the sort
    // needs. The size is tested afterwards, so it counts usable values only.
    std::erase_if(values, [](double value) { return !std::isfinite(value); });
    if (values.size() < 3) return std::nullopt;
    std::ranges::sort(values);
    const NormalFit fit = out_fit_normal(values);
    HistogramClasses classes = out_histogram_classes(values);

    HistogramGraph histogram{.texts = {.titles = titles, .x_caption = " ", .y_caption = "N.obs"},
                             .x_scale = classes.axis,
                             .bars = std::move(classes.counts)};
    out_show_normal_fit(histogram, fit, {values.front(), values.back()}, possible);
    return out_histogram_graph(histogram);
}

void out_show_normal_fit(HistogramGraph& histogram, const NormalFit& fit, Range shown,
                         PossibleValues possible) {
    // Earlier results are cleared first, so the function can be called again on the same
    // histogram, and one without spread ends up with neither curve nor markers.
    histogram.curve.clear();
    histogram.two_deviations.reset();
    AxisScale& axis = histogram.x_scale;
    if (!(fit.variance > 0 && std::isfinite(fit.variance))) {
        axis = out_keep_within(axis, shown, possible);
        return;
    }
    const double reach = 2 * std::sqrt(fit.variance);
    const Range marks{fit.mean - reach, fit.mean + reach};
    // Taken before either limit moves, so both sides get the same room. On an axis from 0 to 18
    // with step 1 the room is 1; markers at -1 and 19 then extend it to -3 and 21.
    const double room = (axis.maximum - axis.minimum) / 18;
    axis.minimum = out_extend_axis_limit(axis.minimum, -axis.step, marks.minimum - room);
    axis.maximum = out_extend_axis_limit(axis.maximum, axis.step, marks.maximum + room);
    histogram.two_deviations = marks;
    shown.include(marks.minimum);
    shown.include(marks.maximum);
    axis = out_keep_within(axis, shown, possible);
    // Over the axis as it is drawn, a class beyond the last boundary.
    histogram.curve = out_normal_curve(fit, {axis.minimum, axis.maximum + axis.step, axis.step});
}

GraphRecord out_sum_scores_histogram(const BarGraph& graph) {
    GraphSeries series =
        bar_series(graph.series_class, graph.points, out_bar_width(graph.points, graph.x_scale));
    Range y_range = graph.y_range;
    // Bars need 0 inside the range to have a base line; points and lines keep the range they were
    // given.
    if (series.has_bars()) {
        y_range.include(0);
    } else {
        series.markers = true;
        series.marker_symbol = 0;
        series.line_colour = PLOT_STYLE_FIRST;
    }
    GraphRecord record{.texts = graph.texts, .series = {std::move(series)}};
    out_set_histogram_axis(record, graph.x_scale, y_range, graph.series_class);
    insert_labels(record, graph.labels, graph.label_blanks);
    return record;
}

}  // namespace zem
