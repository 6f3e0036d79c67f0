#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/output/graph/axis_scaling.hpp"
#include "framework/output/graph/graph_record.hpp"

/// The builders are pure: they make a record, which `out_show_graph` shows. A record without a
/// drawable point is its `nothing_to_draw`.
namespace zem {

struct PlotSeries {
    std::vector<GraphPoint> points;
    std::string legend;
    std::string second_legend;
};

struct XyGraph {
    GraphTexts texts;
    AxisScale x_scale;
    AxisScale y_scale;
    std::vector<PlotSeries> series;
    SeriesClass first_class = SeriesClass::line;
    SeriesClass further_class = SeriesClass::line;
    std::vector<GraphLabel> labels;
};

/// Up to ten series, each in its own colour and dash.
GraphRecord out_build_xy_graph(const XyGraph& graph);

/// What the axes of a curve can show.
struct PlotBounds {
    PossibleValues x;
    PossibleValues y;
};

/// One stepped curve with markers.
GraphRecord out_product_limit_plot(const GraphTexts& texts, std::vector<GraphPoint> points,
                                   const PlotBounds& bounds = {});

struct IntervalSeries {
    std::vector<std::optional<double>> values;  ///< one per interval
    std::string legend;
    std::string second_legend;
};

struct SurvivalPlot {
    GraphTexts texts;
    /// Where the values of each interval stand: its start, or its midpoint for a rate estimated
    /// there. A time that is no number leaves its values out.
    std::vector<double> interval_times;
    std::vector<IntervalSeries> series;  ///< one without any value is left out
    SeriesClass first_class = SeriesClass::line;
    SeriesClass further_class = SeriesClass::line;
    bool extend_axis = true;  ///< by half a step
    bool label_negative_starts = false;
    PossibleValues values;  ///< of the series; the interval starts are times
};

/// Life-table values over the times of their intervals.
GraphRecord out_survival_plot(const SurvivalPlot& plot);

}  // namespace zem
