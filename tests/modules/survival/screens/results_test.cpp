/*
 * Checks what the survival analyses show and print once they have their data. The screen tests
 * load a file, run an analysis on typed keys and search the recorded screens or the listing for
 * exact text, borders and padding included. The remaining tests call the functions that build
 * sheets, plots and labels directly, with hand-made tables. A theme common to many of them is the
 * missing mark: a figure that cannot be computed must appear as such, not as a number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "framework/data/files/data_file_writer.hpp"
#include "modules/survival/life_table/results/life_table_sheet.hpp"
#include "modules/survival/life_table/results/model_pages.hpp"
#include "modules/survival/results/group_survival.hpp"
#include "tests/support/life_tables.hpp"
#include "tests/support/survival_screen.hpp"

namespace zem::survival {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SurvivalResults : public SurvivalScreen {
protected:
    // Counts screens, not occurrences: a text that stands twice on one screen counts once.
    std::int64_t screens_with(std::string_view text) const {
        return std::ranges::count_if(screens(), [&](const std::string& shown) {
            return shown.find(text) != std::string::npos;
        });
    }
};

TEST_F(SurvivalResults, ALongTableComesInPages) {
    load_cases(1200);
    run(Analysis::product_limit, "<enter>p<esc>y<esc>y<esc><esc><esc>");
    // Two questions divide the 1200 rows into three pages, and rows 501 and 1001 are looked for on
    // the later ones.
    EXPECT_EQ(screens_with(" More? "), 2);
    EXPECT_TRUE(was_shown("│    501  ") && was_shown("│   1001  "));

    // The table is opened twice, and the question about more is answered first with y and then
    // with n. The row at 801.00 lies behind that question, so it may appear on one screen only.
    run(Analysis::several_groups, "<enter>t<esc>y<esc>t<esc>n<esc><esc>");
    EXPECT_EQ(screens_with("│ 801.00  "), 1);
}

TEST_F(SurvivalResults, ACaseNameKeepsTheMarkOfCensoring) {
    auto writer = DataFileWriter::create(
        "NAMED.ZEM", {.case_name_length = 5, .variables = {{.name = "TIME"}, {.name = "CENS"}}});
    double time = 10;
    for (const std::string name : {"Ann", "Bob", "Carla", "Dan", "Eve"}) {
        // The times count down from 10 while the cases are added, so Eve, the fifth case, has the
        // shortest time, 6. Carla fills all five characters of the name, and the mark of censoring
        // must still find room behind it.
        ASSERT_TRUE(writer.value().add_case(std::array{time--, name == "Carla" ? 1.0 : 0.0}, name));
    }
    ASSERT_TRUE(writer->commit());
    test::load_data_file("NAMED.ZEM");
    run(Analysis::product_limit, "<enter>p<esc><esc><esc>");
    // One death among five leaves 4 / 5 = .8. A censored time has no estimate of its own and shows
    // the missing mark.
    EXPECT_TRUE(was_shown("│ Eve      │        5 │  6.00000 │  .800000 │"));
    EXPECT_TRUE(was_shown("│ Carla+   │        3 │  8.00000 │    --    │"));
}

TEST_F(SurvivalResults, APercentileThatIsNotReachedIsMissing) {
    // Four deaths among ten bring survival down to .9, .8, .7 and .6, and the rest are censored.
    // The value .75 lies halfway between the steps at 2 and 3, hence 2.5, but .5 is not reached.
    load("TIME,CENS\n1,0\n2,0\n3,0\n4,0\n9,1\n9,1\n9,1\n9,1\n9,1\n9,1\n");
    run(Analysis::product_limit, "<enter>s<esc><esc><esc>");
    EXPECT_TRUE(was_shown("(upper quartile) │ 2.500000 │"));
    EXPECT_TRUE(was_shown("(median)         │    --    │"));
}

TEST_F(SurvivalResults, TestsWithoutVarianceShowMissingMarks) {
    // Everybody in both groups dies at time 0. With no one left over there is no variance to
    // divide by, and the statistic and its p must both be missing.
    load("TIME,CENS,GROUP\n0,0,1\n0,0,1\n0,0,1\n0,0,2\n0,0,2\n0,0,2\n");
    run(Analysis::several_groups, "<enter><esc><esc>");
    EXPECT_THAT(screens().at(1), testing::ContainsRegex("Z = +-- +p = +-- "));

    run(Analysis::two_samples, "<enter>e<esc>f <esc><esc>");
    EXPECT_THAT(screens().at(5), testing::ContainsRegex("Test statistic = +-- +p = +-- "));
    EXPECT_TRUE(was_shown(" This test cannot be computed."));
}

TEST_F(SurvivalResults, WithoutAFitTheLifeTableStaysButTheModelPagesAreRefused) {
    load("TIME,CENS\n1,0\n2,0\n3,0\n100,0\n");
    run(Analysis::life_tables, "o<enter>xphsd1l<esc><esc><esc>");
    EXPECT_TRUE(was_shown(" At least one model is inadequate"));
    // The refusal must come up on five screens, while the log-likelihood of the data, which needs
    // no fit, is still shown.
    EXPECT_EQ(screens_with(" Parameter estimation failed;"), 5);
    EXPECT_TRUE(was_shown("Log-Likelihood for data:"));
}

TEST_F(SurvivalResults, TheSummaryIsPrintedOnceBehindTheSpecificationBlock) {
    load("TIME,CENS,GROUP\n1,0,OLD\n2,0,OLD\n3,0,OLD\n4,1,OLD\n5,0,NEW\n6,0,NEW\n7,0,NEW\n");
    // The listing has to be open before the analysis runs, as the test reads the printed text.
    start_listing();
    run(Analysis::two_samples, "<enter>e<esc>c<esc><esc><esc>");
    const std::string text = listing();
    // Text values are numbered as they first occur in the file, so OLD is 1 and NEW is 2.
    EXPECT_THAT(text, HasSubstr("Variable with group codes: GROUP\n"
                                " Codes:    1 = OLD       (Group 1)\n"
                                "           2 = NEW       (Group 2)\n"));
    EXPECT_THAT(text,
                HasSubstr("  Total number of valid observations:      7\n"
                          "                          uncensored:      6 ( 85.71%)\n"
                          "                            censored:      1 ( 14.29%)\n"
                          "\n"
                          "                       Group 1:(OLD     )       Group 2:(NEW     )\n"
                          "  Valid observations:      4                        3\n"
                          "          Uncensored:      3 ( 75.00%)              3 (100.00%)\n"
                          "            Censored:      1 ( 25.00%)              0 (  0.00%)\n"));
    // The first and the last occurrence coincide only if the heading is not repeated, although two
    // result pages are visited.
    EXPECT_EQ(text.find("Two-Sample Tests"), text.rfind("Two-Sample Tests"));
}

TEST(ModelPages, AnUnusableFitHasMissingMarksAndNoCurve) {
    // The hazard falls so steeply that a straight line through it becomes negative.
    const LifeTable table = table_of({{0, 0, 80}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}}, 100);
    const LifeTableFits fits(table);
    // The hazard is about 1.33 in the first interval, 80 / (100 - 40), and about 0.05 in the next.
    // The test stops here if the fit is usable, since what follows would then prove nothing.
    ASSERT_FALSE(fits.of(HazardModel::linear, Weighting::equal).usable());

    const std::vector<SheetCell> cells =
        parameter_sheet(fits, HazardModel::linear).rows.at(0).cells;
    ASSERT_EQ(cells.size(), 10);
    // The sixth cell still holds a number; from the seventh on all must be missing.
    EXPECT_TRUE(cells[5].number());
    EXPECT_TRUE(std::none_of(cells.begin() + 6, cells.end(),
                             [](const SheetCell& cell) { return cell.number(); }));

    const GraphRecord plot =
        function_plot(table, fits, HazardModel::linear, SurvivalFunction::survivorship, {});
    // The observed curve has to remain when the fitted one is left out.
    EXPECT_EQ(plot.series.at(0).legend, "Observed");
    EXPECT_THAT(column(plot.series, &GraphSeries::legend),
                testing::Not(testing::Contains("Weight 1")));
}

TEST(ModelPages, AFitWithoutDegreesOfFreedomHasNoPLevel) {
    // Three rows give two closed intervals, as many as the Weibull model has parameters. That
    // leaves 0 degrees of freedom, which is shown, and no p, which is missing.
    const LifeTableFits fits(table_of({{0, 0, 30}, {1, 0, 30}, {2, 0, 1}}, 100));
    const std::vector<SheetCell> cells =
        parameter_sheet(fits, HazardModel::weibull).rows.at(0).cells;
    EXPECT_EQ(cells.at(9).number(), 0);
    EXPECT_FALSE(cells.at(10).number());
}

TEST(LifeTableSheet, SaysWhenAMedianIsNotReached) {
    // After 60 of 100 deaths the curve stands at 0.4 at the second limit, so the median from there
    // needs 0.2. With 10 more deaths it ends at 0.3 and the note is due; with 30 it ends at 0.1
    // and there is none.
    const auto note = [](double dying_last) {
        return life_table_sheet(table_of({{0, 0, 60}, {1, 0, dying_last}, {2, 0, 1}}, 100))
            .titles[2];
    };
    EXPECT_THAT(note(10), HasSubstr("lower bound"));
    EXPECT_EQ(note(30), "");
}

TEST(GroupGraphName, TakesEightCharactersUnlessTheCodeHasAText) {
    // The name is made from the code, not from the group number, and is padded or cut to eight
    // characters: code 123 loses its last digit. A text is taken as it is, without padding.
    const std::pair<Group, const char*> cases[] = {
        {{.number = 1, .code = 1}, "Group 1 "},
        {{.number = 10, .code = 10}, "Group 10"},
        {{.number = 2, .code = 123}, "Group 12"},
        {{.number = 1, .code = 7, .text = "OLD"}, "OLD"},
    };
    for (const auto& [group, name] : cases)
        EXPECT_EQ(group_graph_name(group, group.code), name) << group.code;
}

TEST(TimeLabel, OfAVeryShortTimeDoesNotReadAsZero) {
    // With fixed decimals this time would read .00000. The last place belongs to the mark of
    // censoring, or to a blank, so both labels are equally wide.
    EXPECT_EQ(time_label({.time = 2.5e-9, .censored = true}), ".25E-8+");
    EXPECT_EQ(time_label({.time = 0.25}), ".25000 ");
}

TEST(GroupSurvivalPlot, IsInPerCentAndEndsWhereNobodyIsLeft) {
    // In the first group one of two dies at 1, which takes the curve from 100 to 50. The other is
    // withdrawn at 3, and the later intervals, needed for the second group's time of 10, must give
    // no drawable points.
    const auto tables = group_life_tables(sample("1 3+ | 1 10"), 2);
    const GraphRecord plot =
        group_survival_plot(tables, std::vector<std::string>{"A", "B"}, Surviving::cumulative);
    std::vector<double> drawn;
    for (const GraphPoint& point : plot.series.at(0).points) {
        if (point.drawable()) drawn.push_back(point.y);
    }
    EXPECT_THAT(drawn, ElementsAre(100, 50, 50, 50));
}

}  // namespace
}  // namespace zem::survival
