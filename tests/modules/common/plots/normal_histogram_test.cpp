#include "modules/common/plots/normal_histogram.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tests/support/csv_table.hpp"

namespace zem {
namespace {

using Bars = std::map<double, double>;

GraphRecord histogram_of(std::vector<double> values, const HistogramStyle& style = {}) {
    return srg_histogram_with_normal_curve({}, std::move(values), style).value();
}

Bars bars_of(const GraphRecord& graph) {
    Bars bars;
    for (const GraphPoint& bar : graph.series.front().points) {
        if (bar.drawable()) bars[bar.x] = bar.y;
    }
    return bars;
}

TEST(NormalHistogram, FewWholeNumbersGetALabelledBarEach) {
    const Variable variable{.text_values = {{1, "LOW", ""}, {2, "", ""}}};
    const GraphRecord graph = histogram_of({2, 1, 5, 2, 1, 2}, {.labels_from = &variable});
    EXPECT_EQ(bars_of(graph), (Bars{{1, 2}, {2, 3}, {5, 1}}));
    EXPECT_EQ(graph.x_axis.scale->minimum, 0);
    ASSERT_EQ(graph.labels.size(), 3U);
    EXPECT_EQ(graph.labels[0].text, "LOW");
    EXPECT_EQ(graph.labels[1].text, "2");
    EXPECT_EQ(graph.labels[2].position, 5);
}

TEST(NormalHistogram, OtherDataAreCutIntoClassesThatHoldThemAll) {
    EXPECT_EQ(histogram_of({0, 9, 18}).texts.x_caption, "Value");
    const std::vector<double> samples[] = {
        {0, 9, 19}, {1, 2.5, 3, 4}, {0.5, 0.5, 0.5}, {19900101, 19900102.5, 19900131}};
    for (const auto& values : samples) {
        const GraphRecord graph = histogram_of(values);
        EXPECT_EQ(graph.texts.x_caption, "Upper Boundaries");
        double total = 0;
        for (const auto& [boundary, count] : bars_of(graph))
            total += count;
        EXPECT_EQ(total, values.size());
    }
}

TEST(NormalHistogram, OtherDataGetTwelveToTwentyClassesOfARoundWidth) {
    // MASS::Melanoma: 205 thicknesses from 0.1 to 17.42 mm.
    const GraphRecord melanoma =
        histogram_of(test::CsvTable("survival_regression/melanoma").column("THICKNESS"));
    EXPECT_EQ(melanoma.series.front().points.size(), 18U);
    EXPECT_EQ(melanoma.x_axis.scale->step, 1);
    EXPECT_EQ(melanoma.x_axis.scale->minimum, 0);

    const std::vector<double> samples[] = {test::CsvTable("survival/lung").column("TIME"),
                                           {0.5, 0.75, 1.25, 2, 3.5, 4, 6.25},
                                           {1e-7, 3e-7, 3.1e-7, 9.9e-7},
                                           {19900101, 19900102.5, 19900131},
                                           {-1017, -3, -2.5, 0, 4.75}};
    for (const auto& values : samples) {
        const GraphSeries bars = histogram_of(values).series.front();
        SCOPED_TRACE(values.size());
        EXPECT_GE(bars.points.size(), 12U);
        EXPECT_LE(bars.points.size(), 20U);
        double total = 0;
        for (const GraphPoint& bar : bars.points)
            total += bar.y;
        EXPECT_EQ(total, values.size());
    }
}

TEST(NormalHistogram, TheCurveExpectsTheCasesOfOneClassWidth) {
    std::vector<double> values(75, 0);
    values.resize(150, 10);
    // R: 150 * dnorm(0, sd = sd(rep(c(0, 10), 75)))
    const auto curve = histogram_of(values).series.back().points;
    EXPECT_NEAR(std::ranges::max(curve, {}, &GraphPoint::y).y, 11.928, 0.005);
}

TEST(NormalHistogram, BarsStandOverTheirClassesOrCentredOnTheirValues) {
    // R: mtcars$carb, whose 7 cars with one carburettor make the first bar
    const GraphSeries carb = histogram_of({4, 4, 1, 1, 2, 1, 4, 2, 2, 4, 4, 3, 3, 3, 4, 4,
                                           4, 1, 2, 1, 1, 2, 2, 4, 2, 1, 2, 2, 4, 6, 8, 2})
                                 .series.front();
    EXPECT_EQ(carb.points[0].y, 7);
    EXPECT_DOUBLE_EQ(carb.bar_sides(carb.points[0].x).left, 0.6);
    EXPECT_DOUBLE_EQ(carb.bar_sides(carb.points[0].x).right, 1.4);

    for (const std::vector<double>& values :
         {std::vector<double>{0, 9, 19}, {0.5, 1.25, 2.5, 2.75, 7.5}}) {
        const GraphSeries bars = histogram_of(values).series.front();
        for (const GraphPoint& bar : bars.points) {
            const BarSides sides = bars.bar_sides(bar.x);
            EXPECT_EQ(std::ranges::count_if(
                          values, [&](double v) { return v >= sides.left && v < sides.right; }),
                      bar.y)
                << "the bar over " << sides.left << " to " << sides.right;
        }
    }
}

TEST(NormalHistogram, NeedsThreeValues) {
    EXPECT_FALSE(srg_histogram_with_normal_curve({}, {1, 2, std::nan("")}));
}

}  // namespace
}  // namespace zem
