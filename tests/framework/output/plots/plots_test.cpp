/*
 * Checks the numbers from which graphs are drawn, without drawing them: points, axis scales,
 * labels, legends and line styles. Histogram classes and the normal curve are tested alone first
 * and then together in a complete graph, with reference values from R. Bar, line and survival
 * graphs follow, mainly for the way axis limits and labels depend on the data. Values come from
 * literals or a CSV table, so the tests need no screen and no loaded data file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "framework/output/plots/histogram.hpp"
#include "framework/output/plots/xy_plots.hpp"
#include "platform/code_page.hpp"
#include "tests/support/csv_table.hpp"

namespace zem {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// For a histogram the heights are counts, so their sum equals the number of cases exactly when
// none is lost or counted twice.
double total_of(const std::vector<GraphPoint>& points) {
    double total = 0;
    for (const GraphPoint& point : points)
        total += point.y;
    return total;
}

std::vector<std::string> label_texts(const GraphRecord& graph) {
    std::vector<std::string> texts;
    for (const GraphLabel& label : graph.labels)
        texts.push_back(label.text);
    return texts;
}

TEST(Histogram, AValueOnABoundaryGoesUpHoweverItWasRounded) {
    // Classes of 0.1 from -0.2: 0.3 is the sum 0.30000000000000004, and 0.7F lies below 0.7.
    const HistogramClasses classes =
        out_histogram_classes(std::vector<double>{0, 0.29, 0.3, 0.7F, 1});
    std::vector<double> counts;
    for (const GraphPoint& point : classes.counts)
        counts.push_back(point.y);
    // Class k covers -0.2 + 0.1k up to, but not including, the next boundary. 0 falls in class 2,
    // 0.29 in 4, 0.3 in 5, 0.7F in 9 and 1 in 12.
    EXPECT_THAT(counts, ElementsAre(0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1));
    // A point stands at the upper boundary of its class: the first class runs from -0.2 to -0.1.
    EXPECT_NEAR(classes.counts.front().x, -0.1, 1e-12);
}

TEST(Histogram, DatesAndHugeValuesAreAllCountedInAFewClasses) {
    // At 1e30 neighbouring doubles lie about 1.4e14 apart, so adding a small class width would not
    // move a boundary at all. The gap of 0 makes all 31 values equal, which leaves no range to
    // divide.
    for (const auto& [first, gap] : {std::pair{19900101.0, 1.0}, {1e30, 1e28}, {1e30, 0.0}}) {
        std::vector<double> values;
        for (int i = 0; i < 31; ++i)
            values.push_back(first + i * gap);
        const HistogramClasses classes = out_histogram_classes(values);
        EXPECT_EQ(total_of(classes.counts), 31);
        EXPECT_LE(classes.counts.size(), 14U);
    }
}

TEST(Histogram, TheCurveIsTheNormalFrequencyOfAClass) {
    // R: (pnorm(x + 0.1) - pnorm(x - 0.1)) * 100 * 0.6 / 0.2 at x = 0 and x = 1
    const std::vector<GraphPoint> curve =
        out_normal_curve({.mean = 0, .variance = 1, .count = 100}, {-4.8, 4.8, 0.6});
    // Points lie a third of a class apart, 0.2 here. Point 24 is at -4.8 + 24 * 0.2 = 0 and point
    // 29 at 1; the fiftieth lies at 5, one step past the upper limit.
    ASSERT_EQ(curve.size(), 50U);
    EXPECT_NEAR(curve[24].y, 23.89670, 1e-4);
    EXPECT_NEAR(curve[29].y, 14.51822, 1e-4);
}

TEST(Histogram, BarsAndCurveHoldTheCasesAndTheMarksLieInsideTheAxis) {
    // R, survival::lung: 228 times with mean 305.2325 and sd 210.6455
    const GraphRecord graph =
        out_build_histogram({"Lung"}, test::CsvTable("survival/lung").column("TIME")).value();
    // The order is fixed: bars, lower mark, upper mark, curve.
    ASSERT_EQ(graph.series.size(), 4U);
    const AxisScale axis = *graph.x_axis.scale;
    EXPECT_EQ(axis.step, 100);
    // The lower mark lies at 305.2 - 421.3, about -116, so the axis must reach below 0 although no
    // time is negative.
    EXPECT_EQ(axis.minimum, -200);
    EXPECT_EQ(axis.maximum, 1300) << "one class beyond the last boundary";
    // Bars take 0.8 of the class width, which leaves a gap between neighbours.
    EXPECT_EQ(graph.series[0].bar_width, 80);
    EXPECT_EQ(total_of(graph.series[0].points), 228);
    EXPECT_NEAR(graph.series[1].points[0].x, 305.2325 - 2 * 210.6455, 1e-3);
    EXPECT_NEAR(graph.series[2].points[0].x, 305.2325 + 2 * 210.6455, 1e-3);
    EXPECT_EQ(to_utf8(graph.series[1].legend), "±2 Std.Dev.");
    EXPECT_EQ(graph.texts.x_caption, " ");
    EXPECT_EQ(graph.texts.y_caption, "N.obs");

    const std::vector<GraphPoint>& curve = graph.series[3].points;
    // Each curve point holds the frequency of a whole class, and the points lie closer together
    // than the classes. Weighting the sum by point distance over class width brings it back to the
    // number of cases.
    EXPECT_NEAR(total_of(curve) * (curve[1].x - curve[0].x) / axis.step, 228, 2);
}

// A curve that cannot be drawn is not there, and has no legend.
TEST(Histogram, EqualValuesGetNoCurveAndTwoValuesNoGraph) {
    // Equal values have variance 0, for which there is no normal curve; the marks go as well and
    // the bars alone remain.
    const GraphRecord graph = out_build_histogram({}, {7, 7, 7}).value();
    ASSERT_EQ(graph.series.size(), 1U);
    EXPECT_EQ(total_of(graph.series[0].points), 3);
    EXPECT_EQ(graph.y_axis.scale->step, 1);
    EXPECT_FALSE(out_build_histogram({}, {1, 2}));
}

TEST(BarGraph, ShowsNegativeBarsAndKeeps36LabelsWithoutBlanks) {
    // The closest bars are 0.5 apart, at 3 and 3.5, and 0.8 of that is the expected width of 0.4,
    // although the axis step is 1.
    BarGraph bars{.x_scale = {0, 5, 1}, .y_range = {-8, 6}, .points = {{1, -8}, {3, 2}, {3.5, 6}}};
    // One label more than the 36 that are kept.
    bars.labels.assign(37, {1, "A B C"});
    const GraphRecord graph = out_sum_scores_histogram(bars);
    EXPECT_EQ(graph.y_axis.scale->minimum, -8);
    EXPECT_EQ(graph.series[0].bar_width, 0.4);
    EXPECT_EQ(label_texts(graph), std::vector<std::string>(36, "ABC"));

    // Bars stand on 0 even when the smallest value is 2.4, because their length shows the value; a
    // line may start its axis at 2.4.
    bars.y_range = {2.4, 9};
    EXPECT_EQ(out_sum_scores_histogram(bars).y_axis.scale->minimum, 0);
    bars.series_class = SeriesClass::line;
    EXPECT_EQ(out_sum_scores_histogram(bars).y_axis.scale->minimum, 2.4);
}

TEST(XyGraph, TenLinesDifferInColourAndDashAndAnEleventhIsLeftOut) {
    const GraphRecord graph = out_build_xy_graph({.series = std::vector<PlotSeries>(11)});
    std::vector<int> colours;
    std::vector<int> dashes;
    for (const GraphSeries& series : graph.series) {
        colours.push_back(series.line_colour.value());
        dashes.push_back(series.line_dash.value());
    }
    EXPECT_THAT(colours, ElementsAre(10, 12, 5, 15, 1, 13, 14, 11, 7, 2));
    // There are six dashes, so the seventh line repeats the first one's; the ten different colours
    // still keep the lines apart.
    EXPECT_THAT(dashes, ElementsAre(0, 1, 3, 4, 5, 6, 0, 1, 3, 4));
}

// Gives every interval the value 0.5, so the tests depend on the starts alone. The number of
// starts is read before the vector is moved into the plot.
SurvivalPlot plot_over(std::vector<double> starts) {
    const IntervalSeries series{.values = std::vector<std::optional<double>>(starts.size(), 0.5)};
    return {.interval_times = std::move(starts), .series = {series}};
}

TEST(SurvivalPlot, LabelsTheIntervalStartsWithTheirDecimals) {
    // The axis of times runs from 0, not -1, to 4.25: five whole intervals, so no label follows
    // the last start.
    const GraphRecord graph = out_survival_plot(plot_over({0, 0.75, 1.5, 2.25, 3}));
    EXPECT_THAT(label_texts(graph), ElementsAre("0.00", ".75", "1.50", "2.25", "3.00"));
    // From 0 to 85: eight whole intervals, so one label follows.
    const GraphRecord decades = out_survival_plot(plot_over({0, 10, 20, 30, 40, 50, 60}));
    ASSERT_EQ(decades.labels.size(), 8U);
    // The extra label continues the last distance: 60 + 10.
    EXPECT_EQ(decades.labels.back().position, 70);

    // Equal starts have no distance between them, so no further label can be worked out and the
    // three given ones remain.
    EXPECT_EQ(out_survival_plot(plot_over({5, 5, 5})).labels.size(), 3U);
    std::vector<double> many(25);
    std::iota(many.begin(), many.end(), 0);
    // Twenty-five starts are too many to label, and then all labels go, not just some.
    EXPECT_THAT(out_survival_plot(plot_over(many)).labels, IsEmpty());

    SurvivalPlot plot = plot_over({-10, 0, 10, 20});
    const GraphRecord extended = out_survival_plot(plot);
    plot.extend_axis = false;
    plot.label_negative_starts = true;
    const GraphRecord plain = out_survival_plot(plot);
    // The negative start is labelled only on request. Without the extension the axis ends one
    // interval after the last start, 20 + 10, instead of at 35.
    EXPECT_EQ(extended.labels.front().position, 0);
    EXPECT_EQ(plain.labels.front().position, -10);
    EXPECT_EQ(extended.x_axis.scale->maximum, 35);
    EXPECT_EQ(plain.x_axis.scale->maximum, 30);
}

TEST(SurvivalPlot, LeavesOutASeriesWithoutValuesAndKeepsTheLaterOnes) {
    SurvivalPlot plot{.interval_times = {0, 10, 20},
                      .series = {{{0.9, 0.8, 0.7}, "Observed"},
                                 {{std::nullopt, std::nullopt, std::nullopt}, "Weight 1"},
                                 {{std::nullopt, 0.85, 0.75}, "Weight 2"}},
                      .first_class = SeriesClass::histogram};
    const GraphRecord graph = out_survival_plot(plot);
    ASSERT_EQ(graph.series.size(), 2U);
    EXPECT_EQ(graph.series[0].bar_width, 8);
    // "Weight 2" moves up to index 1 but keeps its own legend, so legends go with their series and
    // not with the position.
    EXPECT_EQ(graph.series[1].legend, "Weight 2");
    // A single missing value stays as a point that is not drawn, which keeps the later values over
    // their own times.
    EXPECT_FALSE(graph.series[1].points[0].drawable());
    EXPECT_EQ(graph.y_axis.scale->minimum, 0);

    // Index 2 counts in the plot, where the empty series is still present; in the graph the same
    // series is number 1.
    plot.series[2].values[2] = -0.3;
    EXPECT_LT(out_survival_plot(plot).y_axis.scale->minimum, -0.3)
        << "a fitted value below 0 shows";
}

}  // namespace
}  // namespace zem
