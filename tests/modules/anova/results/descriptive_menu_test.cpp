/*
 * Plays scripted keys into the descriptive menu of an analysed design and checks the tables, plots
 * and messages that reach the screen. A test writes its cases, may set a weight, has the design
 * analysed and only then runs the menu on the result. Some choices work from the analysis alone
 * and others read the data file a second time, so the tests check both the figures and whether the
 * second reading takes the same cases as the first.
 */
#include "modules/anova/results/descriptive/descriptive_menu.hpp"

#include <filesystem>

#include "analysis_fixture.hpp"
#include "framework/data/cases/weight.hpp"

namespace zem::test {
namespace {

using namespace anova;
using ::testing::HasSubstr;
using ::testing::Not;

/// The cross products of X and Y are 2, 3, 6 in group 1 and 8, -4, 2 in group 2.
constexpr std::string_view TWO_GROUPS = "G,X,Y\n1,1,1\n1,2,1\n1,3,4\n2,4,3\n2,8,1\n";

class DescriptiveMenu : public AnalysisTest {
protected:
    void run(const AnovaDesign& design, std::string_view keys) { run(analyse(design), keys); }

    // The keys are queued before the menu starts, since it does not return until it is left. The
    // added <esc> leaves the menu itself, so a script only has to lead back to it; a key left over
    // means that the menu closed earlier than expected.
    void run(const Analysis& analysis, std::string_view keys) {
        type(keys);
        type("<esc>");
        mnv_run_descriptive_menu(analysis);
        EXPECT_TRUE(all_keys_used());
    }

    static AnovaDesign groups(int count, int dependents, int covariates = 0) {
        return {.between = {between("G", count)},
                .dependent_count = dependents,
                .covariate_count = covariates};
    }
};

// Worked from the cross products: pooled over 5 - 2 = 3 df, X has (2 + 8) / 3 and XY has (3 - 4) /
// 3, and the correlation is -1 / sqrt(10 * 8) = -.1118. The total matrix uses the grand means:
// 29.2 / 4 = 7.3 for X. Rows of means and of standard deviations end with N.
TEST_F(DescriptiveMenu, ShowsMatricesAndGroupTables) {
    use_csv(TWO_GROUPS);
    run(groups(2, 1, 1), "p<esc><esc>c<esc><esc>g<right><enter><esc><esc>m<esc>s<esc>");
    EXPECT_THAT(table_row("Pooled Within-Groups Cov", "X "), figures({10 / 3.0, -1 / 3.0}));
    EXPECT_THAT(table_row("Pooled Within-Groups Cor", "Y "), figures({-.111803, 1}));
    EXPECT_THAT(table_row("Covariances (Total)", "X "), figures({7.3, -.25}));
    EXPECT_THAT(table_row("Covariance Matrix; Group: G_ 2:  2", "Y "), figures({-4, 2}));
    EXPECT_THAT(table_row("Valid N", "All Groups"), figures({3.6, 2, 5}));
    EXPECT_THAT(table_row("Standard Deviations", "G_ 1:  1"), figures({1, 1.73205, 3}));
}

// After a single i the F-max table has Y alone, with variances 6 / 2 = 3 and 2 / 1 = 2 and so a
// ratio of 1.5. The second script presses i twice and gets both variables.
TEST_F(DescriptiveMenu, IncludesTheVariablesChosenInEveryTestOfHomogeneity) {
    use_csv(TWO_GROUPS);
    run(groups(2, 1, 1), "hiu<esc>hiil<esc>");
    EXPECT_THAT(screen_with("F-max"), Not(HasSubstr("│ X ")));
    EXPECT_NEAR(table_row("F-max", "Y ").at(0), 1.5, 1e-5);
    EXPECT_THAT(screen_with("Homgeneity"), AllOf(HasSubstr("│ X "), HasSubstr("│ Y ")));
}

// The weight 2.5 makes three copies of the value 10, hence three leaves on stem 1. The case
// without Y and the one in group 3, outside this design of two groups, stay out of the plot and of
// the F test alike: 3 + 1 + 1 + 1 = 6 values less 2 groups leave 4 df.
TEST_F(DescriptiveMenu, ReadsAgainTheCasesAndCopiesOfTheDataPass) {
    use_csv("G,Y,W\n1,10,2.5\n1,25,1\n2,31,1\n2,47,1\n2,,1\n3,99,1\n");
    dat_weight() = {.on = true, .variable = 3};
    run(groups(2, 1), "t<enter><f8><esc>hl<esc>");
    const std::string plot = screen_with("F8-SPREAD");
    EXPECT_THAT(plot, AllOf(HasSubstr("1 │ 000 "), HasSubstr("4 │ 7 "), Not(HasSubstr("9 │"))));
    EXPECT_THAT(screen_with("F8-COMPRESS"), HasSubstr("stem unit=1, leaf unit=.1"));
    EXPECT_TRUE(was_shown("Degrees of freedom for all F's: 1,4"));
}

TEST_F(DescriptiveMenu, CutsAHugeWeightAtTenThousandValues) {
    use_csv("G,Y,W\n1,1,1\n2,5,1E9\n");
    dat_weight() = {.on = true, .variable = 3};
    start_listing();
    run(groups(2, 1), "t<enter> <esc>hs ");
    // Group 1 supplies one value, so 9999 of the billion fives fill up the 10000.
    EXPECT_THAT(listing(), HasSubstr("ONLY THE FIRST 10000 WILL BE INCLUDED"));
    EXPECT_THAT(screen_with("STEM AND LEAF"),
                AllOf(HasSubstr(" 9999 "), HasSubstr("All Groups (first 10000)")));
    EXPECT_TRUE(was_shown(" TOO MANY GRPS/VARS, try Box M test; "));
}

TEST_F(DescriptiveMenu, ShowsTheQuartilesBesideTheLeaves) {
    use_csv("G,Y\n1,1\n1,2\n2,3\n2,4\n2,50\n");
    run(groups(2, 1), "t<enter><esc>");
    EXPECT_THAT(screen_with("STEM AND LEAF"), HasSubstr("25% median 75%"));
}

TEST_F(DescriptiveMenu, SaysWhenTheDataFileIsCutShort) {
    use_csv(TWO_GROUPS);
    // The analysis must be finished before the file is emptied. The choice l needs the cases again
    // and reports the loss, while m still gets its means from the analysis in memory.
    const Analysis analysis = analyse(groups(2, 2));
    std::filesystem::resize_file(DATA_FILE, 0);
    run(analysis, "hl  m<esc>");
    EXPECT_TRUE(was_shown(" CAN NO LONGER ACCESS DATA FILE "));
    EXPECT_THAT(table_row("Valid N", "G_ 1:  1"), figures({2, 2, 3}));
}

TEST_F(DescriptiveMenu, RefusesWhatTheDataCannotGive) {
    struct Case {
        std::string_view csv;
        AnovaDesign design;
        std::string keys;
        std::string_view message;
    };
    constexpr std::string_view LONE_CASE = "G,Y\n1,5\n1,5\n1,5\n1,5\n2,7\n";
    const AnovaDesign one_group{.within = {within(2)}, .dependent_count = 2};
    // With two dependents, group 2 of TWO_GROUPS has the products 8, -4 and 2, whose determinant 8
    // * 2 - 4 * 4 is 0, so its matrix has no inverse. In the last row each group has two cases,
    // which makes r exactly 1 or -1.
    const Case cases[] = {
        {LONE_CASE, groups(2, 1), "g<right><enter>", " TOO FEW VALID CASES IN THIS GROUP; "},
        {LONE_CASE, groups(2, 1), "hb", " THERE ARE TOO FEW GROUPS WITH N>1 "},
        {LONE_CASE, groups(2, 1), "hu", " THERE ARE TOO FEW GROUPS WITH N>1 "},
        {LONE_CASE, groups(2, 1), "ev", " THERE ARE TOO FEW GROUPS WITH N>1 "},
        {LONE_CASE, groups(2, 1), "d<end><enter>", " LESS THAN FOUR VALID CASES "},
        {LONE_CASE, groups(2, 1), "d<right><enter>", " CANNOT COMPUTE EXPECTED VALUES "},
        {LONE_CASE, groups(2, 1), "nd<enter>", " NO VARIANCE IN THE DATA "},
        {LONE_CASE, groups(2, 1), "r", " THERE ARE NO COVARIATES IN THIS DESIGN; "},
        {LONE_CASE, groups(2, 1), "a", " THERE IS ONLY ONE DEPENDENT VARIABLE "},
        {LONE_CASE, groups(2, 1), "o", " ONLY ONE DEPENDENT VARIABLE IN THE DESIGN "},
        {TWO_GROUPS, groups(2, 2), "hb", " CANNOT INVERT COVARIANCE MATRICES; "},
        {TWO_GROUPS, one_group, "h", " ONLY ONE GROUP IN THIS DESIGN; these tests not"},
        {"G,X,Y\n1,1,2\n1,2,4\n2,1,1\n2,2,0\n", groups(2, 2), "o", " NO VALID (-1.< r < +1.) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        use_csv(c.csv);
        run(c.design, c.keys + " ");
        // The added space closes the message, and the last screen is the one that <esc> leaves, so
        // the message is looked for one screen earlier.
        EXPECT_THAT(screens().rbegin()[1], HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace zem::test
