/*
 * Makes the positions of a graph fit for rounding to float without points running together. A
 * graph without points, or with a value beyond float, is refused first; after that each axis is
 * treated on its own. The positions of an axis are gathered as pointers into the graph, an origin
 * is chosen from their spread, and it is subtracted in place. The caller of that step then moves
 * the x labels and rewrites captions to match.
 */
#include "framework/output/graph/single_precision.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "framework/console/text/text.hpp"
#include "framework/output/graph/axis_scaling.hpp"

namespace zem {
namespace {

using Coordinate = double GraphPoint::*;

bool storable(double value) {
    // Infinity and NaN fail this comparison too, so neither gets through.
    return std::abs(value) <= std::numeric_limits<float>::max();
}

bool storable(Range range) {
    return storable(range.minimum) && storable(range.maximum);
}

/// Everything that is measured along one axis.
std::vector<double*> positions_on(GraphRecord& graph, GraphAxis& axis, Coordinate coordinate) {
    // The pointers lead into the graph itself, so its series, points and scale must not be resized
    // or reset while they are in use.
    std::vector<double*> positions;
    if (axis.scale) positions = {&axis.scale->minimum, &axis.scale->maximum};
    for (GraphSeries& series : graph.series) {
        if (series.series_class == SeriesClass::unused) continue;
        for (GraphPoint& point : series.points) {
            if (point.drawable()) positions.push_back(&(point.*coordinate));
        }
    }
    return positions;
}

/// 0 when rounding moves no position by a visible share of the axis.
double origin_for(const std::vector<double*>& positions) {
    constexpr double VISIBLE_SHARE = 0.002;
    Range range;
    double worst_error = 0;
    for (const double* position : positions) {
        range.include(*position);
        worst_error = std::max(worst_error, std::abs(*position - static_cast<float>(*position)));
    }
    const double width = range.maximum - range.minimum;
    if (width == 0 || worst_error <= width * VISIBLE_SHARE) return 0;
    // Dates from 19900101 to 19900131 have a width of 30 and a float error of up to 1, above the
    // 0.06 allowed. The unit becomes 1000 and the origin 19900000, which leaves 101 to 131.
    const double unit = std::pow(10.0, std::ceil(std::log10(width)) + 1);
    return std::trunc(range.minimum / unit) * unit;
}

std::string caption_less(std::string_view caption, double origin) {
    std::array<char, 32> number{};
    std::snprintf(number.data(), number.size(), "%.15G", std::abs(origin));
    const std::string name = trim(caption).empty() ? "Value" : std::string(trim(caption));
    // The sign is turned round because the origin was subtracted: an origin of -5000 gives "Value
    // + 5000".
    return name + (origin < 0 ? " + " : " - ") + number.data();
}

/// Returns the origin that the axis now counts from.
double fit_axis(GraphRecord& graph, GraphAxis& axis, Coordinate coordinate) {
    // Must come before the positions are collected, or they would hold pointers into a scale that
    // is gone.
    if (axis.scale &&
        !(storable({axis.scale->minimum, axis.scale->maximum}) && storable(axis.scale->step))) {
        axis.scale.reset();
    }
    const std::vector<double*> positions = positions_on(graph, axis, coordinate);
    const double origin = origin_for(positions);
    for (double* position : positions)
        *position -= origin;
    return origin;
}

}  // namespace

std::optional<GraphRecord> out_fit_single_precision(GraphRecord graph) {
    const GraphExtent extent = out_graph_extent(graph);
    if (extent.x.empty() || !storable(extent.x) || !storable(extent.y)) return std::nullopt;

    if (const double origin = fit_axis(graph, graph.x_axis, &GraphPoint::x); origin != 0) {
        for (GraphLabel& label : graph.labels)
            label.position -= origin;
        for (GraphLabel& label : graph.second_row_labels)
            label.position -= origin;
        if (graph.labels.empty())
            graph.texts.x_caption = caption_less(graph.texts.x_caption, origin);
    }
    if (const double origin = fit_axis(graph, graph.y_axis, &GraphPoint::y); origin != 0) {
        graph.texts.y_caption = caption_less(graph.texts.y_caption, origin);
    }
    return graph;
}

}  // namespace zem
