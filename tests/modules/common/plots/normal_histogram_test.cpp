#include "modules/common/plots/normal_histogram.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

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

TEST(NormalHistogram, TheCurveExpectsTheCasesOfOneClassWidth) {
    std::vector<double> values(75, 0);
    values.resize(150, 10);
    // R: 150 * dnorm(0, sd = sd(rep(c(0, 10), 75)))
    const auto curve = histogram_of(values).series.back().points;
    EXPECT_NEAR(std::ranges::max(curve, {}, &GraphPoint::y).y, 11.928, 0.005);
}

TEST(NormalHistogram, AShiftMovesTheBarsAlone) {
    const GraphRecord plain = histogram_of({0, 9, 19});
    const GraphRecord shifted = histogram_of({0, 9, 19}, {.bar_shift = DISCRIMINANT_BAR_SHIFT});
    EXPECT_DOUBLE_EQ(bars_of(shifted).begin()->first,
                     bars_of(plain).begin()->first - 0.4 * plain.x_axis.scale->step);
    EXPECT_EQ(shifted.series.back().points[0].x, plain.series.back().points[0].x);
}

TEST(NormalHistogram, NeedsThreeValues) {
    EXPECT_FALSE(srg_histogram_with_normal_curve({}, {1, 2, std::nan("")}));
}

}  // namespace
}  // namespace zem
