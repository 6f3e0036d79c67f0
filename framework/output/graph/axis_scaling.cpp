#include "framework/output/graph/axis_scaling.hpp"

#include <algorithm>
#include <cmath>

namespace zem {
namespace {

/// The rules speak of exact decimals; a count of steps this near a whole number is that number.
constexpr double SLACK = 1e-9;

/// Leaves room for margins and rounding below the largest double.
constexpr double LARGEST_LIMIT = 1e300;

double width_of(Range range) {
    return range.maximum - range.minimum;
}

double magnitude_of(Range range) {
    return std::max(std::abs(range.minimum), std::abs(range.maximum));
}

Range widened(Range range, double by) {
    return {range.minimum - by, range.maximum + by};
}

Range made_finite(Range range) {
    if (!(range.minimum <= range.maximum)) return {0, 0};
    return {std::clamp(range.minimum, -LARGEST_LIMIT, LARGEST_LIMIT),
            std::clamp(range.maximum, -LARGEST_LIMIT, LARGEST_LIMIT)};
}

/// A range this narrow beside the size of its values is one value that rounding has spread.
constexpr double ROUNDING = 1e-12;

/// Below this the steps of a range would underflow.
constexpr double LEAST_WIDTH = 1e-290;

/// Too narrow to be cut into steps: no width at all, or none beyond rounding.
bool has_no_width(Range range) {
    return width_of(range) < std::max(LEAST_WIDTH, magnitude_of(range) * ROUNDING);
}

/// Opens a range by 0.01, or by a hundredth of values so large that a graph would lose that.
Range out_widen_zero_span(Range range) {
    constexpr double HUNDREDTH = 0.01;
    constexpr double LARGE = 1e5;
    const double magnitude = magnitude_of(range);
    return widened(range, magnitude < LARGE ? HUNDREDTH : magnitude * HUNDREDTH);
}

/// Dividing by a whole power keeps 3 * 10^-1 the double nearest to 0.3.
double times_power_of_ten(double value, int exponent) {
    return exponent < 0 ? value / std::pow(10.0, -exponent) : value * std::pow(10.0, exponent);
}

/// A negative value that is a multiple already moves one multiple further down.
double out_round_down_pow10(int exponent, double value) {
    const double multiples = times_power_of_ten(value, -exponent);
    return times_power_of_ten(std::trunc(value < 0 ? multiples - 1 : multiples + SLACK), exponent);
}

/// Limits counted in steps of factor * 10^exponent.
struct Grid {
    double factor;
    int exponent;
    double low = 0;
    double high = 0;

    double at(double steps) const { return times_power_of_ten(steps * factor, exponent); }
    double steps_to(double value) const { return value / at(1); }
    AxisScale scale() const { return {at(low), at(high), at(1)}; }
};

/// The finest of the steps 1, 2, 5, 10, 20 and 50 times a power of ten that keeps the budget.
Grid out_nice_axis_step(Range range, int ticks) {
    // Downward, so that a range below 0.1 gets steps as fine as one above it.
    const int exponent = static_cast<int>(std::floor(std::log10(width_of(range)) + 1));
    Grid grid{};
    for (const double factor : {1, 2, 5, 10, 20, 50}) {
        grid = {factor, exponent - 2};
        if (grid.steps_to(width_of(range)) <= ticks + SLACK) break;
    }
    const double start = std::round(grid.steps_to(out_round_down_pow10(exponent, range.minimum)));
    grid.low = std::max(start, std::ceil(grid.steps_to(range.minimum) - SLACK) - 1);
    grid.high = std::max(start + 1, std::ceil(grid.steps_to(range.maximum) - SLACK));
    return grid;
}

}  // namespace

void Range::include(double value) {
    if (!std::isfinite(value)) return;
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
}

AxisScale out_keep_within(AxisScale scale, Range data, PossibleValues possible) {
    if (data.minimum >= possible.least) scale.minimum = std::max(scale.minimum, possible.least);
    if (data.maximum <= possible.most) scale.maximum = std::min(scale.maximum, possible.most);
    return scale;
}

AxisScale out_scale_axis(Range data, int ticks, PossibleValues possible) {
    constexpr int FEWEST_STEPS = 5;
    data = made_finite(data);
    const Range open = has_no_width(data) ? out_widen_zero_span(data) : data;
    const double margin = width_of(open) / 10;

    Grid grid = out_nice_axis_step(widened(open, margin), std::max(ticks, FEWEST_STEPS));
    if (grid.low + 1 < grid.steps_to(data.minimum - margin) - SLACK) ++grid.low;
    if (grid.high - 1 > grid.steps_to(data.maximum + margin) + SLACK) --grid.high;

    AxisScale scale = out_keep_within(grid.scale(), data, possible);
    if ((scale.maximum - scale.minimum) / scale.step < FEWEST_STEPS - SLACK) scale.step /= 2;
    return scale;
}

AxisScale out_choose_axis_range(Range data) {
    constexpr int MOST_STEPS = 8;
    data = made_finite(data);
    const Range open = has_no_width(data) ? out_widen_zero_span(data) : data;
    const AxisScale scale = out_nice_axis_step(open, MOST_STEPS).scale();

    const bool few_day_numbers =
        width_of(open) <= MAX_GRAPH_LABELS && std::abs(data.minimum) > 999999;
    if (few_day_numbers) return {std::floor(scale.minimum), std::ceil(scale.maximum), 1};
    return scale;
}

void GraphExtent::include(const std::vector<GraphPoint>& points) {
    for (const GraphPoint& point : points) {
        if (!point.drawable()) continue;
        x.include(point.x);
        y.include(point.y);
    }
}

GraphExtent out_graph_extent(const GraphRecord& graph) {
    GraphExtent extent;
    for (const GraphSeries& series : graph.series) {
        if (series.series_class != SeriesClass::unused) extent.include(series.points);
    }
    return extent;
}

}  // namespace zem
