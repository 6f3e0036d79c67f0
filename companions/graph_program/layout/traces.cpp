/*
 * Turns one data series into a Trace of bars, polylines and markers in page coordinates, with one
 * Ruler per axis to place the values. trace_series splits the points into unbroken runs, bends
 * them into steps where asked and clips them to the frame, while trace_sample draws into a legend
 * box and does not look at the points. Both start from style_of, so the legend and the plot agree.
 */
#include "companions/graph_program/layout/traces.hpp"

#include <algorithm>

namespace zem::graph {
namespace {

Style style_of(const GraphSeries& series) {
    // A missing colour falls back to PLOT_STYLE_FIRST and a missing dash or symbol to 0, so a
    // Style has no absent values.
    return {
        .colour =
            (series.has_bars() ? series.bar_colour : series.line_colour).value_or(PLOT_STYLE_FIRST),
        .dash = series.line_dash.value_or(0),
        .marker_colour = series.marker_colour.value_or(PLOT_STYLE_FIRST),
        .marker_symbol = series.marker_symbol.value_or(0)};
}

bool has_line(const GraphSeries& series) {
    return series.series_class == SeriesClass::line || series.series_class == SeriesClass::steps;
}

bool has_markers(const GraphSeries& series) {
    return series.markers || series.series_class == SeriesClass::points;
}

/// The stretches between missing points.
std::vector<Polyline> unbroken_runs(const GraphSeries& series, const Ruler& x, const Ruler& y) {
    std::vector<Polyline> runs;
    // True at the start, so that the first drawable point opens a run. A gap only sets the flag,
    // so gaps at either end or in a row leave no empty run.
    bool broken = true;
    for (const GraphPoint& point : series.points) {
        if (point.drawable()) {
            if (broken) runs.emplace_back();
            runs.back().push_back({x.place_of(point.x), y.place_of(point.y)});
        }
        broken = !point.drawable();
    }
    return runs;
}

Polyline as_steps(const Polyline& run) {
    Polyline steps;
    for (const Spot spot : run) {
        // Holds the old height up to the new x before it jumps: (0,1), (2,3) becomes (0,1), (2,1),
        // (2,3).
        if (!steps.empty()) steps.push_back({spot.x, steps.back().y});
        steps.push_back(spot);
    }
    return steps;
}

/// Bars stand on 0, or on the edge of the frame that is nearest to it.
void add_bars(Trace& trace, const GraphSeries& series, const Ruler& x, const Ruler& y) {
    const Box frame{x.start, y.end, x.end, y.start};
    const double base = y.place_of(0);
    for (const GraphPoint& point : series.points) {
        if (!point.drawable()) continue;
        const BarSides sides = series.bar_sides(point.x);
        const double top = y.place_of(point.y);
        const Spot corner = frame.nearest_to({x.place_of(sides.left), std::min(top, base)});
        const Spot opposite = frame.nearest_to({x.place_of(sides.right), std::max(top, base)});
        // Tested on the sides before they are pulled to the frame: a bar wholly to the left or
        // right would otherwise end up on the edge with no width but with a height.
        const bool inside =
            x.place_of(sides.right) >= frame.left && x.place_of(sides.left) <= frame.right;
        if (inside && corner.y < opposite.y)
            trace.bars.push_back({corner.x, corner.y, opposite.x, opposite.y});
    }
}

}  // namespace

Trace trace_series(const GraphSeries& series, const Ruler& x, const Ruler& y) {
    const Box frame{x.start, y.end, x.end, y.start};
    Trace trace{style_of(series)};
    // A lone point of a line series becomes a marker below and has to look like its line.
    if (!has_markers(series)) trace.style.marker_colour = trace.style.colour;

    if (series.has_bars()) add_bars(trace, series, x, y);
    for (const Polyline& run : unbroken_runs(series, x, y)) {
        if (has_line(series)) {
            // Steps are formed before clipping, so a run that enters from outside the frame keeps
            // its corners.
            const Polyline line = series.series_class == SeriesClass::steps ? as_steps(run) : run;
            std::ranges::move(clip(line, frame), std::back_inserter(trace.lines));
        }
        // A line through a single point would not show at all.
        if (has_markers(series) || (has_line(series) && run.size() == 1)) {
            // Markers come from the run and not from the stepped line, so the added corners get
            // none.
            std::ranges::copy_if(run, std::back_inserter(trace.markers),
                                 [&](Spot spot) { return frame.holds(spot); });
        }
    }
    return trace;
}

Trace trace_sample(const GraphSeries& series, const Box& box) {
    const Spot centre{box.left + box.width() / 2, box.top + box.height() / 2};
    Trace trace{style_of(series)};
    if (series.has_bars()) trace.bars = {box};
    if (has_line(series)) trace.lines = {{{box.left, centre.y}, {box.right, centre.y}}};
    if (has_markers(series)) trace.markers = {centre};
    return trace;
}

}  // namespace zem::graph
