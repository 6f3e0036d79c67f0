/*
 * Builds scatterplot records: point series first, then a fitted line and, if asked for, a band on
 * either side of it. Both public builders fill a record with texts and point series and pass it to
 * with_fit_and_axes, which does the rest. The record itself carries the state between the steps,
 * so their order matters. The fit reads every series present and must run while there are only
 * points, and the axes are scaled last so that they also cover the line and the band.
 */
#include "modules/common/plots/scatterplot.hpp"

#include <array>
#include <cassert>
#include <cmath>
#include <utility>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/graph/axis_scaling.hpp"
#include "modules/common/stats/least_squares.hpp"

namespace zem {
namespace {

constexpr int BAND_POINTS = 48;
constexpr double BAND_FACTOR = 1.96;
constexpr std::uint8_t SOLID = 0;
constexpr std::uint8_t BAND_DASH = 2;
constexpr std::uint8_t KIND_WITH_BAND = 3;
constexpr std::uint8_t KIND_WITHOUT_BAND = 0;
constexpr std::size_t TITLE_LENGTH = 62;
constexpr std::size_t NAME_LENGTH = 8;

struct Marker {
    std::uint8_t symbol;
    std::uint8_t colour;
};

// Indexed by the position of the group. The last entry reuses symbol 0 and differs from the first
// by its colour.
constexpr std::array<Marker, MAX_SCATTER_GROUPS> MARKERS{
    {{0, PLOT_STYLE_FIRST}, {1, 5}, {2, 12}, {3, 15}, {4, 13}, {5, 14}, {0, 11}}};

// Points that cannot be drawn are dropped here, before the fit and the axis ranges read the
// series, so neither has to check for them.
GraphSeries point_series(std::vector<GraphPoint> points, Marker marker, std::string legend = {}) {
    std::erase_if(points, [](const GraphPoint& point) { return !point.drawable(); });
    return {.series_class = SeriesClass::points,
            .points = std::move(points),
            .legend = std::move(legend),
            .markers = true,
            .marker_symbol = marker.symbol,
            .marker_colour = marker.colour};
}

GraphSeries curve_series(std::vector<GraphPoint> points, std::uint8_t dash) {
    return {.points = std::move(points), .line_dash = dash, .line_colour = PLOT_STYLE_CURVE};
}

Range range_of(const GraphRecord& graph, double GraphPoint::*coordinate) {
    Range range;
    for (const GraphSeries& series : graph.series) {
        for (const GraphPoint& point : series.points)
            range.include(point.*coordinate);
    }
    return range;
}

// Pools the points of all series into one sample, so groups share a single line. Empty when no
// line can be fitted.
std::optional<LeastSquaresFit> fit_of(const GraphRecord& graph) {
    std::vector<double> x;
    std::vector<double> y;
    for (const GraphSeries& series : graph.series) {
        for (const GraphPoint& point : series.points) {
            x.push_back(point.x);
            y.push_back(point.y);
        }
    }
    return srg_least_squares_line(x, y);
}

// PlotLine::none also gets the fitted line, because the equation title needs one even when nothing
// is drawn.
StraightLine line_of(const LeastSquaresFit& fit, PlotLine kind) {
    if (kind == PlotLine::zero) return {};
    if (kind == PlotLine::normal_distribution) return standard_score_line(fit).value_or(fit.line);
    return fit.line;
}

GraphSeries line_series(const StraightLine& line, Range x) {
    return curve_series({{x.minimum, line.at(x.minimum)}, {x.maximum, line.at(x.maximum)}}, SOLID);
}

// The band is curved, so it is sampled where a straight line needs only its two ends. The divisor
// is 47 for 48 points, which puts the first exactly on the minimum and the last exactly on the
// maximum. A negative number of standard errors gives the lower band.
GraphSeries band_series(const LeastSquaresFit& fit, Range x_range, double standard_errors) {
    std::vector<GraphPoint> points;
    for (int i = 0; i < BAND_POINTS; ++i) {
        const double x = std::lerp(x_range.minimum, x_range.maximum, i / (BAND_POINTS - 1.0));
        points.push_back({x, fit.line.at(x) + standard_errors * fit.standard_error_at(x)});
    }
    return curve_series(std::move(points), BAND_DASH);
}

std::string figure(std::optional<double> value) {
    return con_format_real_auto(value, {.width = 8});
}

/// The slope with its sign as the operator in front of it.
std::string slope_term(double slope) {
    std::string digits = figure(slope);
    if (slope >= 0) return " + " + digits;
    // The minus sign moves into the operator. Removing it shortens the text by one character,
    // which the padding to 8 makes up for.
    if (const auto sign = digits.find('-'); sign != std::string::npos) digits.erase(sign, 1);
    return " - " + padded(digits, 8);
}

std::string equation_title(const GraphTexts& texts, const StraightLine& line) {
    const std::string& x = texts.x_caption;
    // A caption of up to 8 characters is taken for a variable name and squeezed; a longer one
    // stays as it is. The whole title is cut at 62 characters.
    const std::string title = texts.y_caption + " = " + figure(line.intercept) +
                              slope_term(line.slope) + " * " +
                              (x.size() <= NAME_LENGTH ? out_squeeze_text(x) : x);
    return title.substr(0, TITLE_LENGTH);
}

/// A constant is uncorrelated with anything; two points say nothing about a correlation.
std::string correlation_title(const LeastSquaresFit& fit) {
    constexpr double ROUNDING_ERROR = 1e-12;
    // With more than two points a missing correlation becomes 0. With fewer it is passed on as it
    // is, possibly empty.
    auto r = fit.count > 2 ? fit.correlation.value_or(0) : fit.correlation;
    // A remainder such as -3E-17 would otherwise be shown as a figure of its own instead of 0.
    if (r && std::abs(*r) < ROUNDING_ERROR) r = 0;
    return "Correlation: r = " + figure(r);
}

void add_fit(GraphRecord& graph, const LeastSquaresFit& fit, const ScatterStyle& style) {
    const StraightLine line = line_of(fit, style.line);
    // The titles come before the return below, so a plot without a line can still show its
    // equation. The title gets the line without noise, while the line drawn keeps its full
    // precision.
    if (style.equation) {
        graph.texts.titles[1] = equation_title(graph.texts, without_noise(line));
        graph.texts.titles[2] = correlation_title(fit);
    }
    if (style.line == PlotLine::none) return;

    // Taken once, while the graph holds only points, so that the line and both bands end at the
    // outermost points.
    const Range x = range_of(graph, &GraphPoint::x);
    graph.series.push_back(line_series(line, x));
    // No band when the standard error is missing or zero, as for points exactly on a line, where
    // both bands would coincide with it.
    if (style.band && fit.standard_error.value_or(0) > 0) {
        graph.series.push_back(band_series(fit, x, BAND_FACTOR));
        graph.series.push_back(band_series(fit, x, -BAND_FACTOR));
    }
}

/// Completes a graph that has its texts and its series of points.
GraphRecord with_fit_and_axes(GraphRecord graph, const ScatterStyle& style) {
    // Without a fit the titles stay as given and no curve is added, but the axes are still scaled
    // to the points.
    if (const auto fit = fit_of(graph)) add_fit(graph, *fit, style);
    graph.x_axis.scale = out_scale_axis(range_of(graph, &GraphPoint::x), style.ticks.x);
    graph.y_axis.scale = out_scale_axis(range_of(graph, &GraphPoint::y), style.ticks.y);
    graph.kind_code = style.band ? KIND_WITH_BAND : KIND_WITHOUT_BAND;
    return graph;
}

}  // namespace

GraphRecord srg_scatter_with_fit(const GraphTexts& texts, std::vector<GraphPoint> points,
                                 const ScatterStyle& style) {
    GraphRecord graph{.texts = texts};
    graph.series.push_back(point_series(std::move(points), MARKERS.front()));
    return with_fit_and_axes(std::move(graph), style);
}

GraphRecord dsc_scatter_groups_with_fit(const GraphTexts& texts, std::span<const PointGroup> groups,
                                        const ScatterStyle& style) {
    // A precondition on the caller: each group takes the marker at its own index, and there are
    // only MAX_SCATTER_GROUPS of them.
    assert(groups.size() <= MARKERS.size());
    GraphRecord graph{.texts = texts};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        graph.series.push_back(point_series(groups[i].points, MARKERS[i], groups[i].label));
    }
    graph = with_fit_and_axes(std::move(graph), style);
    // Leaves one free step above the data: a maximum of 10 with a step of 2 becomes 12. This has
    // to follow with_fit_and_axes, which sets the scale.
    graph.y_axis.scale->maximum += graph.y_axis.scale->step;
    graph.y_axis.repeated_opposite = true;
    return graph;
}

}  // namespace zem
