/*
 * Builds histograms with a fitted normal curve from samples and checks the bars, the axis and the
 * curve. Whole numbers over a narrow range get a bar per value, other data get classes of a round
 * width, and the counts must add up to the sample either way. Series 0 holds the bars; with a
 * curve to draw, series 1 and 2 are the markers two SDs below and above the mean, and series 3 is
 * the curve. Two samples come from CSV tables.
 */
#include "modules/common/plots/normal_histogram.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "framework/output/plots/histogram.hpp"
#include "tests/support/csv_table.hpp"

namespace zem {
namespace {

using Bars = std::map<double, double>;

// Calling value() makes a refused sample fail the test with an exception, so pass at least three
// usable values.
GraphRecord histogram_of(std::vector<double> values, const HistogramStyle& style = {}) {
    return srg_histogram_with_normal_curve({}, std::move(values), style).value();
}

// Collects the bars by position, leaving out points that are not drawable, so that values without
// a bar do not appear in the map.
Bars bars_of(const GraphRecord& graph) {
    Bars bars;
    for (const GraphPoint& bar : graph.series.front().points) {
        if (bar.drawable()) bars[bar.x] = bar.y;
    }
    return bars;
}

TEST(NormalHistogram, FewWholeNumbersGetALabelledBarEach) {
    // The text value for 2 has an empty label, so the number itself is expected below the bar.
    const Variable variable{.text_values = {{1, "LOW", ""}, {2, "", ""}}};
    const GraphRecord graph = histogram_of({2, 1, 5, 2, 1, 2}, {.labels_from = &variable});
    EXPECT_EQ(bars_of(graph), (Bars{{1, 2}, {2, 3}, {5, 1}}));
    // Mean 2.167 less twice the SD 1.472 is -.777: the axis goes a class past it.
    EXPECT_EQ(graph.x_axis.scale->minimum, -2);
    ASSERT_EQ(graph.labels.size(), 3U);
    EXPECT_EQ(graph.labels[0].text, "LOW");
    EXPECT_EQ(graph.labels[1].text, "2");
    EXPECT_EQ(graph.labels[2].position, 5);
}

TEST(NormalHistogram, OtherDataAreCutIntoClassesThatHoldThemAll) {
    // Whole numbers from 0 to 18 still get a bar per value; from 0 to 19 they are already cut into
    // classes, as are fractions.
    EXPECT_EQ(histogram_of({0, 9, 18}).texts.x_caption, "Value");
    // The large numbers that differ by little, and the three equal values, test that rounding or a
    // range of zero loses no case.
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
    // The lower marker: mean 2.920 less twice the SD 2.959.
    EXPECT_EQ(melanoma.x_axis.scale->minimum, -4);

    const std::vector<double> samples[] = {test::CsvTable("survival/lung").column("TIME"),
                                           {0.5, 0.75, 1.25, 2, 3.5, 4, 6.25},
                                           {1e-7, 3e-7, 3.1e-7, 9.9e-7},
                                           {19900101, 19900102.5, 19900131},
                                           {-1017, -3, -2.5, 0, 4.75}};
    for (const auto& values : samples) {
        const GraphSeries bars = histogram_of(values).series.front();
        SCOPED_TRACE(values.size());
        // The points are counted directly, not through bars_of, so classes without a drawable bar
        // would count too.
        EXPECT_GE(bars.points.size(), 12U);
        EXPECT_LE(bars.points.size(), 20U);
        double total = 0;
        for (const GraphPoint& bar : bars.points)
            total += bar.y;
        EXPECT_EQ(total, values.size());
    }
}

TEST(NormalHistogram, TheCurveExpectsTheCasesOfOneClassWidth) {
    // The mean is 5 and the SD 5.017, so the density peaks at 0.07952. Times 150 cases and a class
    // width of 1 this gives 11.928; a curve scaled to the gap of 10 would be ten times as high.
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
    // A bar for a single value is 0.8 wide and centred on it: 1 - 0.4 to 1 + 0.4.
    EXPECT_DOUBLE_EQ(carb.bar_sides(carb.points[0].x).left, 0.6);
    EXPECT_DOUBLE_EQ(carb.bar_sides(carb.points[0].x).right, 1.4);

    for (const std::vector<double>& values :
         {std::vector<double>{0, 9, 19}, {0.5, 1.25, 2.5, 2.75, 7.5}}) {
        const GraphSeries bars = histogram_of(values).series.front();
        for (const GraphPoint& bar : bars.points) {
            const BarSides sides = bars.bar_sides(bar.x);
            // A class includes its left boundary but not its right one, so a value on a boundary
            // belongs to the class above it.
            EXPECT_EQ(std::ranges::count_if(
                          values, [&](double v) { return v >= sides.left && v < sides.right; }),
                      bar.y)
                << "the bar over " << sides.left << " to " << sides.right;
        }
    }
}

TEST(NormalHistogram, NeedsThreeValues) {
    // NaN does not count as a value, which leaves two.
    EXPECT_FALSE(srg_histogram_with_normal_curve({}, {1, 2, std::nan("")}));
}

// Whole numbers over too wide a range for a bar each still get classes of a whole width, so that
// no class holds one value more than the next by where the boundaries fall.
TEST(NormalHistogram, WholeNumbersGetWholeClassWidths) {
    std::vector<double> nodes;
    for (int value = 0; value <= 21; ++value) {
        // Adds 30 - value copies of each value, from 30 zeros down to 9 cases of 21.
        nodes.insert(nodes.end(), static_cast<std::size_t>(30 - value), value);
    }
    const GraphRecord graph = histogram_of(nodes, {.possible = NOT_NEGATIVE});
    const double width = graph.x_axis.scale->step;
    EXPECT_GE(width, 1);
    EXPECT_EQ(width, std::trunc(width));
    for (const GraphPoint& bar : graph.series.front().points) {
        // A whole width is not enough by itself; the boundaries have to be whole numbers too.
        EXPECT_EQ(bar.x, std::trunc(bar.x));
    }
}

// Times of mean 38.9 and SD 20.8: the axis of a quantity that cannot be negative goes below 0 as
// far as the lower marker needs, and the curve runs over the whole axis.
TEST(NormalHistogram, ShowsBothMarkersAndTheWholeCurve) {
    std::vector<double> times;
    for (int i = 0; i < 120; ++i) {
        // Spreads the times evenly from 2.9 to 74.9.
        times.push_back(2.9 + 72.0 * static_cast<double>(i) / 119);
    }
    const NormalFit fit = out_fit_normal(times);
    const GraphRecord graph = histogram_of(times, {.possible = NOT_NEGATIVE});
    const AxisScale axis = *graph.x_axis.scale;
    const double reach = 2 * std::sqrt(fit.variance);
    // Two SDs are about 42, more than the mean, so the lower marker falls near -3. The axis has to
    // start below it, but by less than two class widths.
    EXPECT_LT(axis.minimum, fit.mean - reach);
    EXPECT_GT(axis.minimum, fit.mean - reach - 2 * axis.step);
    ASSERT_EQ(graph.series.size(), 4U);
    EXPECT_LT(fit.mean - reach, 0);
    EXPECT_DOUBLE_EQ(graph.series[1].points.front().x, fit.mean - reach);
    EXPECT_DOUBLE_EQ(graph.series[2].points.front().x, fit.mean + reach);
    const std::vector<GraphPoint>& curve = graph.series[3].points;
    EXPECT_EQ(curve.front().x, axis.minimum);
    EXPECT_GE(curve.back().x, axis.maximum) << "to the end of the axis drawn";

    // Equal values have no spread and therefore no normal curve; the bars are the one series left,
    // without markers.
    const GraphRecord flat = histogram_of({4, 4, 4, 4});
    EXPECT_EQ(flat.series.size(), 1U) << "no curve to draw, and no legend for it";
}

}  // namespace
}  // namespace zem
