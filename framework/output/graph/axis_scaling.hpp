#pragma once

#include <limits>

#include "framework/output/graph/graph_record.hpp"

namespace zem {

/// The extremes of the finite values seen so far.
struct Range {
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = -std::numeric_limits<double>::infinity();

    void include(double value);
    bool empty() const { return minimum > maximum; }
};

/// Round limits around the range, with a margin of a tenth and at most about `ticks` steps (of two
/// budgets, pass the smaller). The limits are always finite and the step is above 0.
AxisScale out_scale_axis(Range data, int ticks);

/// Round limits without a margin, in at most 8 steps.
AxisScale out_choose_axis_range(Range data);

/// What the drawable points of a graph cover.
struct GraphExtent {
    Range x;
    Range y;

    void include(const std::vector<GraphPoint>& points);
};

GraphExtent out_graph_extent(const GraphRecord& graph);

}  // namespace zem
