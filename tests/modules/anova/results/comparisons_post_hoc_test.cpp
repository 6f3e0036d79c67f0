/*
 * Plays keys to the post hoc and discriminant screens and checks their tables and messages. The
 * tests of the menu go through run, which queues the keys before the menu opens and demands that
 * it uses them all. One test needs neither file nor screen and builds a probability table directly
 * from labels, means and an error term.
 */
#include "analysis_fixture.hpp"
#include "modules/anova/results/comparisons/discriminant_tables.hpp"
#include "modules/anova/results/comparisons/post_hoc_menu.hpp"
#include "modules/anova/results/comparisons/post_hoc_tables.hpp"

namespace zem::test {
namespace {

using namespace anova;
using ::testing::HasSubstr;

class PostHocScreens : public AnalysisTest {
protected:
    void run(const Analysis& analysis, std::string_view label, std::string_view keys) {
        type(keys);
        mnv_run_post_hoc_tests(analysis, effect(analysis.table, label),
                               tested(analysis.table, label));
        EXPECT_TRUE(all_keys_used());
    }
};

TEST_F(PostHocScreens, TakesRangeLevelsFromOneToTenPercent) {
    use_data_set("comparisons_chickwts");
    // The levels .11 and .009 lie just outside the range and cost a beep each, while the limits
    // .10 and .01 are themselves accepted.
    run(analyse({.between = {between("FEED", 6)}, .dependent_count = 1}), "1",
        "n<esc><esc>.11<enter>.009<enter>.10<enter><esc>.01<enter><esc><esc><esc>");
    EXPECT_EQ(beeps(), 2);
    EXPECT_TRUE(was_shown("\n  .01 ≤ p ≤ .10"));
    EXPECT_TRUE(was_shown("Critical Ranges; p =  .100"));
    EXPECT_TRUE(was_shown("Critical Ranges; p =  .010"));
}

TEST_F(PostHocScreens, ComparesAdjustedMeans) {
    use_data_set("effects_anorexia");
    const Analysis analysis =
        analyse({.between = {between("TREAT", 3)}, .dependent_count = 1, .covariate_count = 1});
    run(analysis, "1", "l<esc>m<esc><esc><esc>");
    const double adjusted = table_row("ADJUSTED MEANS", "G_ 1:  1").at(0);
    // The adjusted mean must differ clearly from the plain one, or the next check could not tell
    // which of them the test used.
    EXPECT_GT(std::abs(adjusted - analysis.table.cell(0).means()[0]), .01);
    EXPECT_NEAR(table_row("LSD TEST", "TREAT").at(0), adjusted, 1e-4);
    // The tests work with adjusted means on their own account, and the option of the caller's
    // analysis must stay off.
    EXPECT_FALSE(analysis.options().adjusted_means);
}

TEST_F(PostHocScreens, AsksForTheVariableAndRefusesOneWithoutError) {
    // Y does not vary within a group, so it has no error to test against. X has the means 2 and 6
    // and the error mean square 2, which gives the difference of 4 the standard error sqrt(2 *
    // (1/2 + 1/2)).
    use_csv("G,X,Y\n1,1,5\n1,3,5\n2,5,7\n2,7,7\n");
    // The first choice moves right to Y and is refused. The blank answers the message, and the
    // second choice takes X.
    run(analyse({.between = {between("G", 2)}, .dependent_count = 2}), "1",
        "l<right><enter> l<enter><esc><esc>");
    EXPECT_TRUE(was_shown(" No error term for this test. "));
    // t = 4 / sqrt(2) on 2 df: p = 1 - t / sqrt(2 + t^2).
    EXPECT_NEAR(table_row("LSD TEST; variable X", "G_ 1:  1").back(), .105573, 1e-6);
}

TEST_F(PostHocScreens, RefusesMoreThanFiftyMeans) {
    // Group 1 gets a second case with another value. The other groups have one case each, so
    // without it there would be no variation within cells.
    std::string csv = "G,Y\n1,0\n";
    for (int g = 1; g <= 51; ++g) {
        csv += std::to_string(g) + ",1\n";
    }
    use_csv(csv);
    run(analyse({.between = {between("G", 51)}, .dependent_count = 1}), "1", " ");
    EXPECT_TRUE(was_shown(" TOO MANY MARGINAL MEANS; "));
}

TEST(PostHocTables, LabelsMoveWithTheRankedMeansAndAnEmptyMeanIsNotCompared) {
    // The means are 9 and 1 with four cases each, and the group between them is empty. Ranking
    // puts a before c, but each keeps the number of its place in this list, {3} and {1}.
    const PostHocProblem problem{.labels = {"c", "none", "a"},
                                 .means = {{9, 4}, {}, {1, 4}},
                                 .error = {.mean_square = 2, .df = 6}};
    const ResultsSheetCall sheet = probability_table(problem, PostHocMethod::newman_keuls);
    EXPECT_EQ(sheet.rows[0].label, "a    {3}");
    EXPECT_EQ(sheet.columns[1].upper_title, "{1}");
    EXPECT_THAT(sheet.columns[1].lower_title, HasSubstr("9.0"));
    EXPECT_TRUE(sheet.cell(0, 1).number());
    // A mean is not compared with itself, so its cell on the diagonal is blank.
    EXPECT_EQ(std::get<Mark>(sheet.cell(0, 0).content()), Mark::blank);
    // The empty mean is ranked last, at index 2. Its whole row and column are marked missing, the
    // diagonal cell included.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::get<Mark>(sheet.cell(i, 2).content()), Mark::missing);
        EXPECT_EQ(std::get<Mark>(sheet.cell(2, i).content()), Mark::missing);
    }
}

using DiscriminantTables = AnalysisTest;

TEST_F(DiscriminantTables, SaysWhenTheErrorMatrixIsSingular) {
    // Y is twice X in every case, so the rows of the error matrix are proportional and it has no
    // inverse.
    use_csv("G,X,Y\n1,1,2\n1,3,6\n1,4,8\n2,5,10\n2,7,14\n");
    const Analysis analysis = analyse({.between = {between("G", 2)}, .dependent_count = 2});
    // One key for each of the two messages.
    type("  ");
    EXPECT_TRUE(mnv_show_discriminant_functions(analysis, tested(analysis.table, "1"), {}).empty());
    EXPECT_TRUE(was_shown(" MATRIX NEAR SINGULAR; cannot be inverted "));
    EXPECT_TRUE(was_shown("Disc. Functions cannot be computed"));
}

}  // namespace
}  // namespace zem::test
