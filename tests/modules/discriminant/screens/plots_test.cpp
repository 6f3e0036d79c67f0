/*
 * Checks the graphs of raw variables and of canonical scores by counting the points or cases they
 * hold. Each test defines a file, calls read_data to fill the labels and the model, and then asks
 * for graphs. Keys for a message are typed before the call that shows it.
 */
#include "module_test.hpp"
#include "modules/discriminant/data/data_pass.hpp"
#include "modules/discriminant/results/quick_graphs.hpp"
#include "modules/discriminant/results/score_plots.hpp"

namespace zem::discriminant {
namespace {

using testing::ElementsAre;

// The bar heights are frequencies, so their sum is the number of cases the histogram counted.
double bar_total(const GraphRecord& histogram) {
    double total = 0;
    for (const GraphPoint& bar : histogram.series.front().points) {
        total += bar.y;
    }
    return total;
}

class Plots : public ModuleTest {
protected:
    // Must run after define and before source, which dereferences the model. A failed assertion
    // here leaves only this function, not the test that called it.
    void read_data() {
        labels = labels_of(settings.spec);
        model.emplace(dsc_read_data(settings.spec).value());
        ASSERT_TRUE(model->enter(0) && model->enter(1));
    }
    QuickGraphSource source() const { return {settings.spec, labels, model->data()}; }

    Labels labels;
    std::optional<Model> model;
};

TEST_F(Plots, ThePooledScatterplotCentresTheCasesOfTheGroups) {
    define_small();
    read_data();
    // Variable 1, Y, goes on the x axis and variable 0, X, on the y axis.
    const GraphRecord pooled = dsc_quick_scatterplot(source(), Scatter::pooled, 1, 0).value();
    EXPECT_EQ(pooled.texts.titles[0], "Y vs. X; pooled within");
    ASSERT_EQ(pooled.series[0].points.size(), 6U);
    // Point 4 is the case (12, 7) of the second group, whose means are (12, 5): Y becomes 7 - 5 =
    // 2 and X becomes 0.
    EXPECT_EQ(pooled.series[0].points[4].x, 2);
    EXPECT_EQ(pooled.series[0].points[4].y, 0);
    // The total plot also takes the complete case that belongs to no group.
    EXPECT_EQ(dsc_quick_scatterplot(source(), Scatter::total, 1, 0)->series[0].points.size(), 7U);
}

TEST_F(Plots, AHistogramDeletesCasesOnlyForItsOwnVariable) {
    define_small();
    read_data();
    EXPECT_EQ(bar_total(dsc_quick_histogram(source(), 0, 0).value()), 3);
    // The fourth case lacks X but has Y, so it counts here although the model left it out.
    EXPECT_EQ(bar_total(dsc_quick_histogram(source(), 0, 1).value()), 4);
    // Without a group all eight cases count, the one with code 9 included.
    EXPECT_EQ(bar_total(dsc_quick_histogram(source(), std::nullopt, 1).value()), 8);
}

// Three cases of group 1 and one of group 2 hold an X above 1E15: the data pass takes them for
// missing as the graphs do, and each graph counts the cases of the groups it draws.
TEST_F(Plots, SayThatValuesAboveTheBoundWereLeftOut) {
    std::string csv = "G,X,Y\n";
    for (int i = 0; i < 20; ++i) {
        // Even numbers fall into group 1, so three of its ten cases are huge and one of the ten in
        // group 2, which leaves 7 and 9.
        const bool huge = i == 0 || i == 2 || i == 4 || i == 1;
        csv += std::to_string(i % 2 + 1) + "," +
               (huge ? std::to_string(3 + i % 7) + "E20," : std::to_string(3 + i % 7) + ",") +
               std::to_string(i % 5 + i % 2) + "\n";
    }
    define(csv, {1, 2}, 2);
    // Dismisses the note of the data pass that read_data runs.
    type("x");
    read_data();
    EXPECT_TRUE(was_shown(" NOTE: 4 case(s) with values above 1E15 were taken as missing. "));
    EXPECT_EQ(model->data().cases, 16);
    const struct {
        std::optional<int> group;
        const char* note;
        double drawn;
    } histograms[] = {
        {std::nullopt, " 4 case(s) with values above 1E15 left out ", 16},
        {0, " 3 case(s) with values above 1E15 left out ", 7},
        {1, " 1 case(s) with values above 1E15 left out ", 9},
    };
    for (const auto& [group, note, drawn] : histograms) {
        type("x");
        EXPECT_EQ(bar_total(dsc_quick_histogram(source(), group, 0).value()), drawn);
        EXPECT_TRUE(was_shown(note)) << note;
    }
}

TEST_F(Plots, TakeTheFirstCasesAndSaySo) {
    define("G,X,Y,W\n1,1,1,1E9\n1,2,4,1E9\n1,4,2,1E9\n2,5,1,1E9\n2,7,3,1E9\n", {1, 2}, 2);
    weight_by(4);
    read_data();
    type("x");
    // Copies count as cases, so the first case with its 1E9 copies already fills the plot.
    EXPECT_EQ(dsc_quick_scatterplot(source(), Scatter::total, 0, 1)->series[0].points.size(),
              3500U);
    EXPECT_TRUE(was_shown(" Only the first 3500 cases will be included. "));
}

TEST_F(Plots, OfScoresKeepTheGroupsApart) {
    // Code 9 now is a third group, with two cases, and code 5 is the one outside all groups. Three
    // groups and two variables give two roots.
    define(std::string(SMALL_DATA) + "9,22,30,1\n5,8,8,1\n", {1, 7, 9}, 2);
    read_data();
    const std::vector<CanonicalRoot> roots = dsc_extract_roots(*model).value();
    const StepContext context{settings.spec, labels, *model, settings.choices};
    const ScoreRequest request{context, {*model, roots, settings.choices.score_kind}};

    // The arguments are the root for the x axis and the root for the y axis, counted from 0.
    const GraphRecord plot = score_scatterplot(request, 1, 0).value();
    EXPECT_EQ(plot.texts.x_caption, "Root 2 (stdrd.)");
    EXPECT_THAT((std::vector{plot.series[0].points.size(), plot.series[1].points.size(),
                             plot.series[2].points.size()}),
                ElementsAre(3, 3, 2));
    EXPECT_EQ(bar_total(score_histogram(request, 0, 1).value()), 3);
    // The three groups give 3 + 3 + 2 cases and the case outside them one more; the case without X
    // has no score.
    EXPECT_EQ(bar_total(score_histogram(request, 0, std::nullopt).value()), 9);

    type("x");
    // The third group has only two cases, too few for a histogram.
    EXPECT_FALSE(score_histogram(request, 0, 2));
    EXPECT_TRUE(was_shown(" Less than 3 valid values "));
}

}  // namespace
}  // namespace zem::discriminant
