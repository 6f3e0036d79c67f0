/*
 * Checks the graphs made from an analysis by their series, labels and scales, without looking at a
 * drawing. The first tests pass hand-made points or frequency classes straight to the plot
 * functions. The interaction tests build a data set in which each cell mean spells out the codes
 * of its cell, so a mean in the wrong place shows at once. The last ones play keys through the
 * dialog that arranges the factors and picks the variables.
 */
#include "analysis_fixture.hpp"
#include "modules/anova/results/plots/descriptive_plots.hpp"
#include "modules/anova/results/plots/interaction_graph.hpp"

namespace zem::test {
namespace {

using namespace anova;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// -1 for a point that is not drawn.
std::vector<double> heights(const GraphSeries& series) {
    // One entry for each point keeps the positions, so a break shows up where it falls in the
    // line. A real height of -1 looks the same as a break here.
    std::vector<double> y;
    for (const GraphPoint& point : series.points) {
        y.push_back(point.drawable() ? point.y : -1);
    }
    return y;
}

TEST(DescriptivePlots, EachProbabilityPlotHasItsOwnLine) {
    const std::vector<DescriptivePoint> points{{8, 0}, {10, 1}, {12, 8}};
    const auto line = [&](ProbabilityPlotKind kind) {
        return heights(residual_plot(points, kind, {}).series.at(1));
    };
    // The x values have mean 10 and standard deviation 2, so the normal line runs from (8 - 10) /
    // 2 = -1 to (12 - 10) / 2 = 1. The half-normal line is the least squares fit, with slope 16 /
    // 8 = 2 through (10, 3), which gives -1 at 8 and 7 at 12. Both -1 values are heights, not
    // breaks.
    EXPECT_THAT(line(ProbabilityPlotKind::normal), figures({-1, 1}));
    EXPECT_THAT(line(ProbabilityPlotKind::half_normal), figures({-1, 7}));
    EXPECT_THAT(line(ProbabilityPlotKind::detrended), figures({0, 0}));
}

// A line through two points leaves 2 - 2 = 0 df for its error, so there is nothing to build a band
// from. The third point adds the two further series.
TEST(DescriptivePlots, TwoGroupsGetALineButNoBand) {
    std::vector<DescriptivePoint> points{{1, 2}, {3, 5}};
    EXPECT_EQ(dispersion_plot(points, Dispersion::variance, "Y").series.size(), 2u);
    points.push_back({4, 4});
    EXPECT_EQ(dispersion_plot(points, Dispersion::variance, "Y").series.size(), 4u);
}

// The expected counts are bars, each inside the observed bar of its class: an open class at the
// end takes in its tail, and a line through it would turn up there.
TEST(DescriptivePlots, ObservedAndExpectedFrequenciesAreBothBars) {
    const std::vector<FrequencyClass> classes{{1, {3}, {2.5}}, {2, {4}, {4.5}}};
    const GraphRecord graph = mnv_plot_frequencies(classes, {0, 2, 1}, {});
    ASSERT_EQ(graph.series.size(), 2u);
    EXPECT_EQ(graph.series[0].series_class, SeriesClass::histogram);
    EXPECT_THAT(heights(graph.series[0]), ElementsAre(3, 4));
    EXPECT_EQ(graph.series[1].series_class, SeriesClass::histogram);
    EXPECT_EQ(graph.series[1].legend, "Expected");
    EXPECT_THAT(heights(graph.series[1]), ElementsAre(2.5, 4.5));
    // The scale has to cover the taller expected bar, 4.5, and not just the highest observed
    // count, 4.
    EXPECT_GE(graph.y_axis.scale->maximum, 4.5);
    const BarSides expected = graph.series[1].bar_sides(graph.series[1].points[0].x);
    EXPECT_GT(expected.left, 0);
    EXPECT_LT(expected.right, 1);

    const GraphSeries& bars = graph.series[0];
    const BarSides first = bars.bar_sides(bars.points[0].x);
    EXPECT_DOUBLE_EQ(first.left, 0);
    EXPECT_DOUBLE_EQ(first.right, 1);
    EXPECT_DOUBLE_EQ(graph.series[1].points[0].x, 0.5) << "over the middle of its bar";
}

class InteractionPlot : public AnalysisTest {
protected:
    /// Factors A, B, ... with one case in each cell, whose value is the cell's codes as digits.
    /// Cell 2211 stays empty.
    Analysis digits(const std::vector<int>& levels) {
        // Each factor lengthens every cell name by one digit: levels {2, 3} turn "" into 1, 2 and
        // then into 11, 12, 13, 21, 22, 23. Cell 1312 writes the row 1,3,1,2,1312. Each digit
        // becomes a column of its own, so a factor can have at most 9 levels.
        AnovaDesign design{.dependent_count = 1};
        std::string csv;
        std::vector<std::string> cells{""};
        for (const int count : levels) {
            design.between.push_back(between({char('A' + design.between.size())}, count));
            csv += design.between.back().name + ",";
            // std::exchange hands over the finished names and leaves the list empty, so the loop
            // can add the longer names without changing what it walks over.
            for (const std::string& cell : std::exchange(cells, {})) {
                for (int code = 1; code <= count; ++code) {
                    cells.push_back(cell + std::to_string(code));
                }
            }
        }
        csv += "Y\n";
        for (const std::string& cell : cells) {
            if (cell == "2211") continue;
            for (const char digit : cell) {
                csv += {digit, ','};
            }
            csv += cell + "\n";
        }
        use_csv(csv);
        return analyse(design);
    }

    static PlottedMeans means_of(const Analysis& analysis, std::string_view label) {
        return {effect_means(analysis.table, effect(analysis.table, label)).groups, {"Y"}, "MEANS"};
    }
};

TEST_F(InteractionPlot, PutsEveryMeanInItsPlaceAndBreaksTheLines) {
    const Analysis analysis = digits({2, 3, 2, 2});
    Arrangement arrangement({0, 1, 2, 3});
    // Moving D up turns the order 0, 1, 2, 3 into 3, 0, 1, 2.
    arrangement.move_to_top(3);  // lines D, upper A, lower B, fixed C
    const GraphRecord graph =
        interaction_graph(analysis, means_of(analysis, "1234"), arrangement, 0, std::vector{0});

    ASSERT_EQ(graph.series.size(), 2u);
    // A runs fastest within each level of B. The entries at 2 and 5 break the line between the
    // levels of B, and the one at 4 is the empty cell 2211, which the line for D = 2 does have.
    EXPECT_THAT(heights(graph.series[0]), ElementsAre(1111, 2111, -1, 1211, -1, -1, 1311, 2311));
    EXPECT_THAT(heights(graph.series[1]), ElementsAre(1112, 2112, -1, 1212, 2212, -1, 1312, 2312));
    EXPECT_EQ(graph.series[1].legend + graph.series[1].second_legend, "DG_ 2:  2");
    EXPECT_EQ(graph.texts.titles[2], "C-G_ 1:  1");
    ASSERT_EQ(graph.labels.size(), 6u);
    EXPECT_EQ(graph.labels[5].position, graph.series[0].points.back().x);
    ASSERT_EQ(graph.second_row_labels.size(), 3u);
    // The label of a level of B stands midway between its two labels of A, which are one unit
    // apart.
    EXPECT_EQ(graph.second_row_labels[2].position, graph.labels[5].position - .5);
}

TEST(PlotArrangement, KeepsWithinTheLimitsOfEachPart) {
    // The rows lie on both sides of the limits: 10 lines pass and 11 do not; 35 positions pass and
    // 36 do not, whether from one factor or as 6 * 6. A third factor with 7 levels fails though 2
    // * 7 is small. The remaining factors may have 9 * 11 = 99 combinations but not 10 * 10.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{3, 4, 5}, true},        {{10, 35}, true},
        {{11, 2}, false},         {{36}, false},
        {{2, 6, 6}, false},       {{2, 2, 7}, false},
        {{2, 2, 2, 9, 11}, true}, {{2, 2, 2, 10, 10}, false},
    };
    for (const auto& [levels, readable] : cases) {
        Design design;
        std::vector<int> factors;
        for (const int count : levels) {
            factors.push_back(design.factor_count());
            design.factors.push_back({.levels = count});
        }
        EXPECT_EQ(Arrangement(factors).readable(design), readable)
            << ::testing::PrintToString(levels);
    }
}

TEST_F(InteractionPlot, SendsAnUnreadableArrangementBack) {
    const Analysis analysis = digits({2, 2, 8, 2});
    // C has 8 levels, too many for the lower factor. The keys close the refusal and move C up to
    // the line pattern, where 8 lines are allowed, and the dialog goes on to the next question.
    type("<enter><enter><down><down> <enter><esc>");
    mnv_plot_interaction(analysis, means_of(analysis, "1234"));
    EXPECT_THAT(screens().at(1), HasSubstr("cannot produce a readable interaction plot"));
    EXPECT_TRUE(was_shown("line pattern:   C (8)"));
    EXPECT_THAT(screens().back(), HasSubstr("Groups to plot:"));
}

TEST_F(InteractionPlot, WantsAtLeastOneVariable) {
    const Analysis analysis = digits({2});
    PlottedMeans means = means_of(analysis, "1");
    // A second name gives the dialog a choice of variables, although the means have one column.
    // The keys leave before a second column would be needed.
    means.column_names.emplace_back("Z");
    type(" <enter> <esc>");
    mnv_plot_interaction(analysis, means);
    EXPECT_TRUE(was_shown(" select at least one variable "));
}

}  // namespace
}  // namespace zem::test
