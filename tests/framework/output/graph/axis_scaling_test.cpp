/*
 * Checks how axes get round limits and steps, and how a graph is fitted to single-precision
 * numbers. The scaling tests compare chosen ranges with exact results, then sweep many ranges for
 * rules that hold throughout: the data are enclosed, and the steps are few and finite. The last
 * two tests pass a whole graph record through out_fit_single_precision, which returns a changed
 * record or refuses it.
 */
#include "framework/output/graph/axis_scaling.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/output/graph/single_precision.hpp"

namespace zem {
namespace {

// The comparison has no tolerance, so a limit such as 1.1 must be the double nearest to that
// decimal, not a sum of rounded steps.
void expect_scale(AxisScale found, AxisScale expected) {
    EXPECT_EQ(found.minimum, expected.minimum);
    EXPECT_EQ(found.maximum, expected.maximum);
    EXPECT_EQ(found.step, expected.step);
}

TEST(AxisScaling, GivesTheRoundLimitsWorkedOutByHand) {
    // From 0 to 100, a budget of 12 still allows 13 steps of 10; a budget of 11 doubles the step
    // to 20 and leaves 7 steps.
    const struct {
        const char* what;
        Range data;
        int ticks;
        AxisScale scale;
    } cases[] = {
        {"the low limit lies strictly below the margin", {0, 100}, 12, {-20, 110, 10}},
        {"one step too many for the budget", {0, 100}, 11, {-20, 120, 20}},
        {"decimals count as exact", {0, 1}, 14, {-0.2, 1.1, 0.1}},
        {"a single value loses its empty steps and halves the step",
         {5, 5},
         10,
         {4.99, 5.01, 0.0025}},
        // The exponent of the step is taken downward: below 0.1 as above it.
        {"a range below 0.1", {0.01, 0.02}, 10, {0.008, 0.022, 0.002}},
        {"a budget is at least 5", {-30, -10}, 1, {-35, -5, 5}},
        {"dates", {19900101, 19900131}, 20, {19900096, 19900134, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect_scale(out_scale_axis(c.data, c.ticks), c.scale);
    }
    expect_scale(out_choose_axis_range({1990, 2000}), {1988, 2000, 2});
    expect_scale(out_choose_axis_range({2'450'003, 2'450'023}), {2'450'000, 2'450'025, 1});
}

TEST(AxisScaling, AlwaysEnclosesTheDataInAFewFiniteSteps) {
    for (const Range data : {Range{},
                             {0, 0},
                             {1e30, 1e30},
                             {-1e30, -1e30},
                             {-3e38, 3e38},
                             {1e-40, 2e-40},
                             {19900101, 19900101},
                             {1e15, 1e15 + 1},
                             {-1e300, 1e300}}) {
        for (const AxisScale scale : {out_scale_axis(data, 15), out_choose_axis_range(data)}) {
            SCOPED_TRACE(testing::Message() << data.minimum << " to " << data.maximum);
            const double steps = (scale.maximum - scale.minimum) / scale.step;
            // An infinite or undefined quotient fails these comparisons, so limits that overflow
            // cannot pass.
            EXPECT_TRUE(scale.step > 0 && steps >= 1 && steps <= 20) << steps;
            EXPECT_LE(scale.minimum, data.minimum);
            // The slack has to point upward for either sign: copysign makes the factor 1 - 1e-12
            // for a negative limit, which moves it towards zero.
            EXPECT_GE(scale.maximum * (1 + std::copysign(1e-12, scale.maximum)), data.maximum);
        }
    }
}

TEST(AxisScaling, CutsEveryRangeWithAWidthIntoStepsOfIt) {
    for (int width_decade = -9; width_decade <= 9; ++width_decade) {
        for (int low_decade = -9; low_decade <= 9; ++low_decade) {
            const double low = std::pow(10.0, low_decade);
            const double width = std::pow(10.0, width_decade);
            const Range data{low, low + width};
            const double near = data.maximum * 1e-15;
            SCOPED_TRACE(testing::Message() << "width " << width << " from " << low);
            const AxisScale scale = out_scale_axis(data, 10);
            EXPECT_LE(scale.minimum, data.minimum + near);
            EXPECT_GE(scale.maximum, data.maximum - near);
            // Ratios between 1e-13 and 1e-11 are bound by neither rule. With low 1e9 and width
            // 1e-9 the sum rounds back to 1e9, so the axis must open to more than 1e-6.
            if (width > data.maximum * 1e-11) {
                // The margins and the round limits take at most two more widths.
                EXPECT_LE(scale.maximum - scale.minimum, 3.00001 * width);
                EXPECT_LE(scale.step, width);
                EXPECT_GE((scale.maximum - scale.minimum) / scale.step, 4 - 1e-9);
            } else if (width < data.maximum * 1e-13) {
                EXPECT_GT(scale.maximum - scale.minimum, 1000 * width) << "opened";
            }
        }
    }
}

TEST(AxisScaling, StopsAtTheBoundsOfWhatIsPossibleUnlessTheDataPassThem) {
    // Each end is judged alone: -0.3 passes the lower bound of a proportion, so that end runs on
    // to -0.6, while the upper end still stops at 1.
    const struct {
        const char* what;
        Range data;
        PossibleValues possible;
        AxisScale scale;
    } cases[] = {
        {"days", {0, 2640}, NOT_NEGATIVE, {0, 3000, 500}},
        {"proportions", {0.35, 1}, PROPORTIONS, {0.2, 1, 0.1}},
        {"percentages", {0, 100}, PERCENTAGES, {0, 100, 10}},
        {"log proportions", {-2.3, 0}, NOT_POSITIVE, {-2.6, 0, 0.2}},
        {"a fitted value below 0", {-0.3, 0.9}, PROPORTIONS, {-0.6, 1, 0.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect_scale(out_scale_axis(c.data, 14, c.possible), c.scale);
    }
}

GraphRecord line_through(std::vector<GraphPoint> points) {
    return {.texts = {.x_caption = "DATE", .y_caption = "SIZE"},
            .series = {{.points = std::move(points)}}};
}

// Near 19,900,000 a float holds only even whole numbers, so neighbouring dates would merge. Taking
// off 19,900,000 turns 19900103 into 103 and the limits into 100 and 135.
TEST(SinglePrecision, CountsAnAxisFromAnOriginOnlyWhereItsValuesWouldRunTogether) {
    GraphRecord dates = line_through({{19900101, 1e30}, {19900103, 2e30}, {19900131, 3e30}});
    dates.x_axis.scale = {19900100, 19900135, 5};
    const GraphRecord fitted = out_fit_single_precision(dates).value();
    EXPECT_EQ(fitted.texts.x_caption, "DATE - 19900000");
    expect_scale(*fitted.x_axis.scale, {100, 135, 5});
    EXPECT_EQ(fitted.series[0].points[1].x, 103);
    EXPECT_EQ(fitted.texts.y_caption, "SIZE");
    EXPECT_EQ(fitted.series[0].points[1].y, 2e30);

    // With labels the caption names no origin, but the label must still move to 103 along with the
    // points.
    dates.labels = {{19900103, "3 Jan"}};
    const GraphRecord labelled = out_fit_single_precision(dates).value();
    EXPECT_EQ(labelled.texts.x_caption, "DATE");
    EXPECT_EQ(labelled.labels[0].position, 103);
}

TEST(SinglePrecision, RefusesWhatItCannotHoldRatherThanLosePoints) {
    EXPECT_FALSE(out_fit_single_precision(line_through({{1, 1}, {2, 1e39}})));
    EXPECT_FALSE(out_fit_single_precision(line_through({GraphPoint::missing()})));

    // The largest float is about 3.4e38: the point at 3.3e38 fits, the limit 4e38 does not. Only
    // the scale is given up then, not the graph.
    GraphRecord near_the_end = line_through({{1, 1}, {2, 3.3e38}});
    near_the_end.y_axis.scale = {0, 4e38, 1e38};
    EXPECT_FALSE(out_fit_single_precision(near_the_end).value().y_axis.scale);
}

}  // namespace
}  // namespace zem
