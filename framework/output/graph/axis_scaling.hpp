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

/// What a quantity can be at all. An axis of it ends at these bounds rather than show values
/// beyond them, unless the data lie there.
struct PossibleValues {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

/// Times, counts and frequencies.
inline constexpr PossibleValues NOT_NEGATIVE{.least = 0};
inline constexpr PossibleValues PROPORTIONS{.least = 0, .most = 1};
inline constexpr PossibleValues PERCENTAGES{.least = 0, .most = 100};
/// The logarithms of proportions.
inline constexpr PossibleValues NOT_POSITIVE{.most = 0};

/// Round limits around the range, with a margin of a tenth and at most about `ticks` steps (of two
/// budgets, pass the smaller). The limits are always finite and the step is above 0.
AxisScale out_scale_axis(Range data, int ticks, PossibleValues possible = {});

/// The limits cut back to what is possible, where the data allow.
AxisScale out_keep_within(AxisScale scale, Range data, PossibleValues possible);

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
