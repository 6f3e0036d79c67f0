/*
 * Checks the graph records of srg_scatter_with_fit and dsc_scatter_groups_with_fit against fits
 * worked out by hand. The tests pick series by position: the points come first, as one series or
 * one per group, then the line, then the upper and the lower edge of the band. Titles 1 and 2
 * carry the equation and the correlation when the style asks for the equation.
 */
#include "modules/common/plots/scatterplot.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace zem {
namespace {

using testing::HasSubstr;

const GraphTexts TEXTS{.titles = {"First", "Second"}, .x_caption = "  AGE", .y_caption = "PULSE"};
constexpr ScatterStyle FULL{.equation = true, .band = true};

// By hand: y = 9 - 1.25 x, residuals .25, -.5 and .25, so s^2 = .375 on one degree of freedom.
const std::vector<GraphPoint> FALLING{{1, 8}, {3, 4.75}, {5, 3}};

TEST(Scatterplot, HasLineBandAndEquation) {
    const GraphRecord graph = srg_scatter_with_fit(TEXTS, FALLING, FULL);
    EXPECT_EQ(graph.texts.titles[0], "First");
    // The leading blanks of the x caption do not reach the equation.
    EXPECT_EQ(graph.texts.titles[1], "PULSE = 9.000000 - 1.25000  * AGE");
    // The products of the deviations sum to -10 and their squares to 8 and 12.875, so r = -10 /
    // sqrt(103).
    EXPECT_EQ(graph.texts.titles[2], "Correlation: r = -.985329");

    ASSERT_EQ(graph.series.size(), 4U);
    EXPECT_DOUBLE_EQ(graph.series[1].points.front().y, 7.75);
    EXPECT_DOUBLE_EQ(graph.series[1].points.back().y, 2.75);
    const auto& upper = graph.series[2].points;
    const auto& lower = graph.series[3].points;
    // The mean of x is 3 and both ends lie 2 from it, which gives 4 / 8; the reach is about 1.096.
    const double reach = 1.96 * std::sqrt(0.375 * (1.0 / 3 + 4.0 / 8));
    ASSERT_EQ(upper.size(), 48U);
    EXPECT_EQ(upper.back().x, 5);
    EXPECT_NEAR(upper.front().y, 7.75 + reach, 1e-12);
    EXPECT_NEAR(lower.back().y, 2.75 - reach, 1e-12);
    EXPECT_GT(graph.y_axis.scale->maximum, 7.75 + reach);
    EXPECT_LT(graph.y_axis.scale->minimum, 2.75 - reach);
}

TEST(Scatterplot, ATinySlopeIsPrintedAsZeroButDrawnAsItIs) {
    // The slope is 1e-9, which the printed decimals cannot show, yet over 2e9 units of x the line
    // must still rise by 2.
    const GraphRecord graph = srg_scatter_with_fit(TEXTS, {{1e9, 1}, {2e9, 3}, {3e9, 3}}, FULL);
    EXPECT_THAT(graph.texts.titles[1], testing::ContainsRegex(R"(\+ 0?\.0+ \*)"));
    EXPECT_NEAR(graph.series[1].points.back().y - graph.series[1].points.front().y, 2, 1e-12);
}

TEST(Scatterplot, TwoPointsHaveALineButNeitherBandNorCorrelation) {
    // The missing point is left out of the fit, so two points remain and no degree of freedom for
    // a band.
    const GraphRecord graph =
        srg_scatter_with_fit(TEXTS, {{1, 1}, GraphPoint::missing(), {2, 3}}, FULL);
    ASSERT_EQ(graph.series.size(), 2U);
    EXPECT_DOUBLE_EQ(graph.series[1].points.back().y, 3);
    EXPECT_EQ(graph.texts.titles[2].find_first_of("0123456789"), std::string::npos);
}

TEST(Scatterplot, WithoutPointsThereIsNoLine) {
    EXPECT_EQ(srg_scatter_with_fit(TEXTS, {}, FULL).series.size(), 1U);
}

TEST(Scatterplot, ProbabilityPlotsDrawTheirOwnLines) {
    // The x values have mean 10 and standard deviation 2, so the normal line runs from (8 - 10) /
    // 2 = -1 to 1. A least-squares line through these points would rise by only 1 in all.
    const std::vector<GraphPoint> points{{8, -0.5}, {10, 0.1}, {12, 0.5}};
    const GraphRecord normal =
        srg_scatter_with_fit(TEXTS, points, {.line = PlotLine::normal_distribution});
    EXPECT_EQ(normal.texts.titles[1], "Second");
    EXPECT_DOUBLE_EQ(normal.series[1].points.front().y, -1);
    EXPECT_DOUBLE_EQ(normal.series[1].points.back().y, 1);

    const GraphRecord detrended = srg_scatter_with_fit(TEXTS, points, {.line = PlotLine::zero});
    EXPECT_EQ(detrended.series[1].points.front().y, 0);
    EXPECT_EQ(detrended.series[1].points.back().y, 0);
}

TEST(Scatterplot, GroupsHaveTheirOwnMarkersAndOneLine) {
    // The three points of FALLING are shared out over the groups, so the common fit must give the
    // same equation as above.
    const PointGroup groups[] = {{"A", {FALLING[2]}}, {"B", {}}, {"C", {FALLING[0], FALLING[1]}}};
    const GraphRecord graph = dsc_scatter_groups_with_fit(TEXTS, groups, FULL);
    // Three groups, one line and two band edges: the empty group B keeps its series, which is why
    // C is series 2.
    ASSERT_EQ(graph.series.size(), 6U);
    EXPECT_EQ(graph.series[2].legend, "C");
    EXPECT_NE(graph.series[2].marker_symbol, graph.series[0].marker_symbol);
    EXPECT_THAT(graph.texts.titles[1], HasSubstr("9.000000 - 1.25000"));
}

}  // namespace
}  // namespace zem
