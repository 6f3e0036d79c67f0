/*
 * Checks the descriptive figures and the points and lines behind the plots, without drawing any of
 * them. Cases are gathered into Moments for each cell, from which come the group statistics,
 * covariances and correlations, while the probability plots, normality tests and stem-and-leaf
 * displays work on plain lists of values. Small samples with ties, constant values, empty cells or
 * values on class boundaries show where a result is left empty instead of being computed.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "grouped_data.hpp"
#include "modules/anova/stats/descriptive/group_statistics.hpp"
#include "modules/anova/stats/descriptive/normal_fit.hpp"
#include "modules/anova/stats/descriptive/plot_points.hpp"
#include "modules/anova/stats/descriptive/stem_and_leaf.hpp"

// Figures that are not plain by hand come from Python's statistics module.

namespace zem::anova {
namespace {

using testing::ElementsAre;

TEST(GroupStatistics, PerGroupPooledAndTotal) {
    auto cells = moments_by_cell(prestige_cases());
    // An empty cell of three variables: it has neither a mean nor covariances, and it must not
    // disturb the pooled figures.
    cells.emplace_back(3);
    EXPECT_FALSE(group_statistics(cells.back(), 0).mean);
    EXPECT_FALSE(group_covariances(cells.back()));
    EXPECT_NEAR(pooled_covariances(cells).value()(0, 1), 6.517345, 1e-6);

    // Merging the cells before computing lets the differences between the groups count, so the
    // total covariance of 40.7 is far above the pooled 6.5.
    Moments all(3);
    for (const Moments& cell : cells)
        all.merge(cell);
    EXPECT_NEAR(group_statistics(all, 0).standard_deviation.value(), 17.094907, 1e-6);
    EXPECT_NEAR(group_covariances(all).value()(0, 1), 40.718322, 1e-6);
    EXPECT_NEAR(correlation(all.sscp(), 0, 1).value(), 0.8664798, 1e-7);

    const auto points = means_against_dispersion(cells, 0, Dispersion::standard_error);
    // There are four cells but three points, since the empty one has nothing to plot.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].x, 67.848387, 1e-6);
    EXPECT_NEAR(points[1].y, 8.677091 / std::sqrt(31), 1e-6);
}

// Expected points are listed in ascending x. The x values are compared exactly, as they are the
// data themselves or their absolute values.
void expect_plot(ProbabilityPlotKind kind, const std::vector<DescriptivePoint>& expected) {
    const auto points = probability_plot(std::vector{1.0, -3.0, 1.0, 2.0}, kind).value();
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].x, expected[i].x);
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-5);
    }
}

TEST(ProbabilityPlot, TiesShareARankAndTheHalfNormalPlotDropsSigns) {
    using enum ProbabilityPlotKind;
    // The two ones share rank 2.5 of 4, which is the middle of the distribution and so has the
    // normal score 0.
    expect_plot(normal, {{-3, -1.020076}, {1, 0}, {1, 0}, {2, 1.020076}});
    expect_plot(half_normal, {{1, .305481}, {1, .305481}, {2, .841621}, {3, 1.405072}});
    // Here y is the normal score less the standardised value. For -3, with mean 0.25 and standard
    // deviation 2.217, that is -1.0201 + 1.4657 = 0.4456.
    expect_plot(detrended, {{-3, .445634}, {1, -.338241}, {1, -.338241}, {2, .230848}});

    const std::vector constant(2491, 0.0);
    EXPECT_EQ(probability_plot(constant, normal).value().size(), 2490u);
    // Constant values have no standard deviation to standardise by, so the detrended plot is
    // refused while the normal one is still made.
    EXPECT_FALSE(probability_plot(constant, detrended));
}

TEST(ProbabilityPlot, ZTransformedCorrelations) {
    const std::vector pair{0, 1};
    auto cases = prestige_cases();
    // Group 3 has two cases and a correlation of -1, whose z would be infinite and is given as -3.
    // In group 4 the first variable is constant, so it yields no value.
    cases.insert(cases.end(), {{3, {.1, .7, 0}}, {3, {.4, .2, 0}}, {4, {1, 1, 0}}, {4, {1, 2, 0}}});
    const auto cells = moments_by_cell(cases);
    EXPECT_THAT(z_transformed_correlations(cells, pair).value(),
                testing::Pointwise(testing::DoubleNear(1e-6), {.623520, .705324, .732086, -3.0}));
    // The last two cells have just one correlation between them, which is not enough for a result.
    EXPECT_FALSE(z_transformed_correlations(std::span(cells).last(2), pair));
}

std::vector<double> observed_counts(const NormalityTests& fit) {
    std::vector<double> counts;
    for (const FrequencyClass& row : fit.classes)
        counts.push_back(row.observed.count);
    return counts;
}

TEST(NormalityTests, ChickWeights) {
    const auto weights = test::CsvTable("anova/comparisons_chickwts").column("WEIGHT");
    const NormalityTests fit =
        test_normality(weights, {.low = 50, .high = 450, .width = 50}).value();
    EXPECT_THAT(observed_counts(fit), ElementsAre(0, 7, 10, 15, 13, 17, 7, 2));
    EXPECT_NEAR(fit.classes.front().expected.count, 1.377999, 1e-6);
    EXPECT_NEAR(fit.classes.back().expected.count, 2.686177, 1e-6);
    // The last class takes in the whole upper tail of the normal curve, so the expected
    // percentages add up to 100.
    EXPECT_NEAR(fit.classes.back().expected.cumulative_percent, 100, 1e-9);
    EXPECT_NEAR(fit.kolmogorov_smirnov.d, 0.0560945, 1e-7);
    // For these 71 weights, d * sqrt(71) is about 0.47, too small for any level of significance to
    // be reported.
    EXPECT_FALSE(fit.kolmogorov_smirnov.p_below);
    EXPECT_NEAR(fit.chi_square.chi_square, 3.204467, 1e-6);
    EXPECT_EQ(fit.chi_square.df, 4);
    EXPECT_NEAR(fit.chi_square.p, 0.524210, 1e-4);
}

TEST(NormalityTests, ValuesOnBoundariesAndTooFewClassesForChiSquare) {
    // As floats, 0.7 and 0.9 lie slightly below the class boundaries of the same name, yet they
    // must be counted in the classes that begin there.
    std::vector<double> values(10, 0.7f);
    values.resize(20, 0.9f);
    const ClassScale scale{.low = 0.6, .high = 1, .width = 0.1};
    const NormalityTests fit = test_normality(values, scale).value();
    EXPECT_THAT(observed_counts(fit), ElementsAre(0, 10, 0, 10));
    // d = 1/2 - Phi(-0.975) = 0.335, and d sqrt(20) = 1.50.
    EXPECT_EQ(fit.kolmogorov_smirnov.p_below, 0.05);

    // Three values of each kind: the fit still works, but too few classes remain for chi-square,
    // which then reports 0 df and p = 1. The first three alone are all equal and cannot be fitted.
    const std::span middle = std::span(values).subspan(7, 6);
    EXPECT_EQ(test_normality(middle, scale).value().chi_square.df, 0);
    EXPECT_EQ(test_normality(middle, scale).value().chi_square.p, 1);
    EXPECT_FALSE(test_normality(middle.first(3), scale));
    EXPECT_FALSE(test_normality(values, {.low = 0, .high = 2, .width = 1}));
}

/// Such as "-0|42 Lm": the stem, the leaves and the marks of the quartiles.
std::vector<std::string> drawn(const std::vector<double>& values, int leaf_room = 40) {
    const StemAndLeaf plot = stem_and_leaf(values, StemLayout::compressed, leaf_room).value();
    std::vector<std::string> lines;
    for (const StemLine& line : plot.lines) {
        const std::string marks = std::string(line.lower_quartile ? "L" : "") +
                                  (line.median ? "m" : "") + (line.upper_quartile ? "U" : "");
        // The sign comes from the flag because the stem is a magnitude: -0.2 has stem 0, which
        // could not carry a sign itself.
        lines.push_back((line.negative ? "-" : "") + std::to_string(line.stem) + "|" + line.leaves +
                        (marks.empty() ? "" : " " + marks));
    }
    return lines;
}

TEST(StemAndLeaf, LinesLeavesAndQuartiles) {
    EXPECT_THAT(drawn({55, 12, 17, 23, 23, 29, 41, 48}),
                ElementsAre("1|27 L", "2|339 m", "3|", "4|18 U", "5|5"));
    EXPECT_THAT(drawn({0.7f, 1.3f, 1.5f, 2.3f}), ElementsAre("0|7 L", "1|3 m", "1|5 U", "2|3"));
    // Leaves follow the order of the values, so -1.9 comes before -1.1 and the line reads 91. Zero
    // belongs to the positive line of stem 0.
    EXPECT_THAT(drawn({-2, -1.9, -1.1, 0, 2.5}),
                ElementsAre("-2|0", "-1|91 Lm", "-0|", "0|0 U", "1|", "2|5"));
    EXPECT_THAT(drawn({-0.2, 1, 4}), ElementsAre("-0|2 L", "0|", "1|0 m", "2|", "3|", "4|0 U"));
    // Five leaves do not fit a room of 3, so every second one is kept; the quartile marks still
    // stand for all the values.
    EXPECT_THAT(drawn({1, 2, 3, 4, 5, 41}, 3), ElementsAre("0|135 LmU", "1|", "2|", "3|", "4|1"));
}

TEST(StemAndLeaf, TheSpreadLayoutStaysBelowFiftyLines) {
    const auto spread = [](const std::vector<double>& values) {
        return stem_and_leaf(values, StemLayout::spread, 40);
    };
    EXPECT_EQ(spread({0, 40}).value().lines.size(), 41u);
    // One line for each unit would take 61 lines, so the step widens to 5 units: 60 / 5 + 1 = 13.
    EXPECT_EQ(spread({0, 60}).value().lines.size(), 13u);
    EXPECT_EQ(spread({7, 7}).value().lines.back().count, 2);
    EXPECT_FALSE(spread({1e12, 1e12 + 1}));
}

}  // namespace
}  // namespace zem::anova
