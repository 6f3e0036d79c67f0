/*
 * Plays keys to the dialogs for planned comparisons and pooled error terms, and checks the
 * screens, the listing and the figures. A test loads a small file, has analyse build the cell
 * table from it and queues its keys before the dialog runs, since the dialog takes its input from
 * that queue. The data are small enough for the expected sums of squares to be worked out by hand.
 */
#include "analysis_fixture.hpp"
#include "modules/anova/results/comparisons/planned_comparisons.hpp"
#include "modules/anova/results/comparisons/pooled_terms_menu.hpp"

namespace zem::test {
namespace {

using namespace anova;
using ::testing::HasSubstr;
using ::testing::Not;

/// Two cases in each cell, at its mean plus and minus 1: the error mean square is 2.
constexpr std::string_view TWO_BY_TWO =
    "A,B,Y\n1,1,0\n1,1,2\n1,2,2\n1,2,4\n2,1,4\n2,1,6\n2,2,10\n2,2,12\n";

class PlannedComparisons : public AnalysisTest {
protected:
    // The means are 1, 3 and 8 with two cases each. Every case lies 1 from its mean, so the error
    // mean square is 6 / 3 = 2.
    Analysis three_groups() {
        use_csv("G,Y\nlow,0\nlow,2\nmid,2\nmid,4\nhigh,7\nhigh,9\n");
        return analyse({.between = {between("G", 3)}, .dependent_count = 1});
    }
};

// Counts of 3 and 0 cost a beep each, and 1 is taken. The empty third coefficient stays 0, so low
// is compared with mid: (1 - 3)^2 / (1/2 + 1/2) = 4.
TEST_F(PlannedComparisons, AsksAgainForACountOutOfRange) {
    type("3<enter> 0<enter> 1<enter>1<enter>-1<enter><enter><esc>");
    mnv_run_planned_comparisons(three_groups());
    EXPECT_EQ(beeps(), 2);
    EXPECT_TRUE(was_shown(" Invalid number of contrasts "));
    EXPECT_THAT(screen_with("Levels for factor G (level-code)"), HasSubstr("3-3  high"));
    EXPECT_NEAR(table_row("Planned Comparison", "Effect").at(0), 4, 1e-4);
    EXPECT_TRUE(all_keys_used());
}

TEST_F(PlannedComparisons, DoesNotTestAContrastOfZeros) {
    // Three coefficients passed over with enter stay 0. The blank at the end answers the message.
    type("1<enter><enter><enter><enter> ");
    mnv_run_planned_comparisons(three_groups());
    EXPECT_TRUE(was_shown("near singular"));
    EXPECT_FALSE(was_shown("Planned Comparison"));
}

TEST_F(PlannedComparisons, NotesACancelledEntryInTheListing) {
    start_listing();
    // Esc comes after the first of three coefficients, so the contrast is left half entered.
    type("1<enter>1<enter><esc>");
    mnv_run_planned_comparisons(three_groups());
    EXPECT_THAT(listing(), HasSubstr("THIS CONTRAST WAS CANCELLED BY USER"));
    EXPECT_FALSE(was_shown("Planned Comparison"));
}

TEST_F(PlannedComparisons, GivesTheControlGroupACoefficientUnlessFactorsAreEnteredSeparately) {
    use_csv(std::string(TWO_BY_TWO) + "9,9,19\n9,9,21\n");
    const Analysis analysis = analyse({.between = {between("A", 2), between("B", 2)},
                                       .dependent_count = 1,
                                       .control_group_code = 9});
    // With t the control group is a fifth cell, after the four of A by B. The coefficients 1 0 0 0
    // -1 compare the means 1 and 20, and with two cases each the sum of squares is 19^2.
    type("t1<enter>1<enter><enter><enter><enter>-1<enter><esc>");
    mnv_run_planned_comparisons(analysis);
    EXPECT_THAT(screen_with("Isolated control group"), HasSubstr("A-2  B-1"));
    EXPECT_NEAR(table_row("Planned Comparison", "Effect").at(0), 19 * 19, 1e-3);

    start_listing();
    // With s each factor has its own contrast: 1 -1 for A and 1 1 for B multiply to 1 1 -1 -1 over
    // the cells, and the control group gets 0.
    type("s1<enter>1<enter>-1<enter><esc>1<enter>1<enter>1<enter><esc><esc><esc>");
    mnv_run_planned_comparisons(analysis);
    EXPECT_THAT(table_row("Summary of Contrasts", "C.1"), figures({1, 1, -1, -1, 0}));
    EXPECT_TRUE(all_keys_used());
}

TEST_F(PlannedComparisons, UsesContrastsOfTheDependentVariables) {
    use_csv("G,X,Y\n1,1,1\n1,5,3\n2,9,1\n2,9,3\n");
    const Analysis analysis = analyse({.between = {between("G", 2)}, .dependent_count = 2});
    // The groups get 1 -1, and after y the dependent variables get 1 -1 too. With two cases in
    // each group the sum of squares is (1 - 7)^2 / (1/2 + 1/2) = 36.
    type("1<enter>1<enter>-1<enter>y1<enter>1<enter>-1<enter><esc>");
    mnv_run_planned_comparisons(analysis);
    // X - Y has the means 1 and 7.
    EXPECT_NEAR(table_row("Planned Comparison", "Effect").at(0), 36, 1e-4);
    EXPECT_TRUE(all_keys_used());
}

TEST_F(PlannedComparisons, TakesTwoWithinFactorsSeparatelyOrTogether) {
    // The interaction scores (a - b - c + d) / 2 are 1, 2 and 6.
    use_csv("A,B,C,D\n2,0,0,0\n5,1,0,0\n9,0,1,4\n");
    const Analysis analysis = analyse({.within = {within(2), within(2)}, .dependent_count = 4});
    // Two contrasts of 1 -1 multiply to 1 -1 -1 1, which the second round enters directly, so both
    // rounds must agree. The scores have the mean 3, and 3 cases * 3^2 = 27.
    for (const char* keys : {"s1<enter>1<enter>-1<enter>1<enter>1<enter>-1<enter><esc>",
                             "t1<enter>1<enter>-1<enter>-1<enter>1<enter><esc>"}) {
        type(keys);
        mnv_run_planned_comparisons(analysis);
        // Reads the last screen. table_row takes the first one with a title, which in the second
        // round would be that of the first.
        EXPECT_NEAR(numbers_after(screens().back(), "│ Effect").at(0), 27, 1e-4) << keys;
    }
    EXPECT_FALSE(was_shown("BETWEEN"));
}

// Group g has the values 0 and 2g and so the mean g. The keys give 1 to the first level, pass over
// 13 and give -1 to the last: (1 - 15)^2 = 14^2 with two cases each.
TEST_F(PlannedComparisons, ScrollsThroughManyLevels) {
    std::string csv = "G,Y\n";
    std::string keys = "1<enter>1<enter>";
    for (int g = 1; g <= 15; ++g) {
        csv += std::to_string(g) + ",0\n" + std::to_string(g) + "," + std::to_string(2 * g) + "\n";
        if (g > 2) keys += "<enter>";
    }
    use_csv(csv);
    type(keys + "-1<enter><esc>");
    mnv_run_planned_comparisons(analyse({.between = {between("G", 15)}, .dependent_count = 1}));
    // By the time the last level is in view, the first must have scrolled away.
    EXPECT_THAT(screen_with("15-15"), Not(HasSubstr(" 1-1 ")));
    EXPECT_NEAR(table_row("Planned Comparison", "Effect").at(0), 14 * 14, 1e-3);
}

/// The sums of squares are 72 for A, 32 for B, 8 for their interaction and 8 within the cells.
class PooledTermsDialog : public AnalysisTest {
protected:
    // Loads the data anew and then runs the dialog. A test that reads the listing has to start it
    // before this call.
    void run(std::string_view keys) {
        use_csv(TWO_BY_TWO);
        type(keys);
        mnv_specify_pooled_terms(
            analyse({.between = {between("A", 2), between("B", 2)}, .dependent_count = 1}));
        EXPECT_TRUE(all_keys_used());
    }
};

TEST_F(PooledTermsDialog, TestsTheEffectsOfAnOrderAgainstAnotherEffect) {
    start_listing();
    run("<enter>e<ctrl_f1><enter>r<end>r<enter><enter><esc>");
    // A and B together have 72 + 32 = 104 on 2 df, a mean square of 52. The interaction has 8 on 1
    // df, so F = 52 / 8 = 6.5, and p = 1 / sqrt(1 + 2 * 6.5) = .2673.
    EXPECT_THAT(table_row("Pooled Error Term", "Effect"), figures({104, 2, 52, 6.5, .2673}));
    EXPECT_THAT(listing(), HasSubstr("EFFECT:  1   A\n         2   B\nERROR:   12  A x B\n"));
}

TEST_F(PooledTermsDialog, TakesWhatTheEffectLeavesOfTheTotal) {
    run("e <enter>r <enter>r<enter><esc>");
    // The total is 72 + 32 + 8 + 8 = 120 on 7 df. Without A's 72 on 1 df, 48 on 6 df are left, a
    // mean square of 8.
    EXPECT_THAT(table_row("SS-Total minus", "Error"), figures({48, 6, 8}));
}

TEST_F(PooledTermsDialog, KeepsItsChoicesAfterEscOrAnEmptyError) {
    run("e <enter>e<right> <esc>r<enter><enter><esc>");
    // Esc drops the change to the effect, which is still A alone. With no error term chosen, the 8
    // on 4 df within the cells serve as error: 72 / 2 = 36.
    EXPECT_THAT(table_row("SS-Within", "Effect"), figures({72, 1, 72, 36, .0039}));
}

}  // namespace
}  // namespace zem::test
