/*
 * Checks the menu and the setup screens on which the user chooses the analysis, variables, codes
 * and intervals. Each test types keys, then compares the settings left behind and the messages
 * shown. An entry that is refused is asked for again, so the key strings often hold several wrong
 * values before a right one. Settings outlive a run: later runs within a test start from what the
 * earlier ones left, and several tests depend on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/data/cases/weight.hpp"
#include "modules/survival/setup/analysis_menu.hpp"
#include "tests/support/survival_screen.hpp"

namespace zem::survival {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SurvivalSetup : public SurvivalScreen {
protected:
    // The second variable holds text, numbered by first occurrence: DEAD is 1, ALIVE 2 and LOST 3.
    SurvivalSetup() { load("TIME,STATE,GROUP\n1,DEAD,1\n2,ALIVE,2\n3,LOST,2\n"); }

    std::vector<int> codes() const {
        return {settings.times.codes.complete, settings.times.codes.censored};
    }
};

// Uses the plain fixture, because SurvivalSetup would already have loaded a file.
TEST_F(SurvivalScreen, AnAnalysisNeedsADataFile) {
    type("<enter>k <esc>");
    EXPECT_EQ(sur_analysis_menu(settings), MenuEnd::escape);
    EXPECT_TRUE(was_shown(" First select a data file."));
    EXPECT_EQ(beeps(), 1);
}

TEST_F(SurvivalSetup, TheMenuForgetsTheTimesAndWithAnotherFileEveryVariable) {
    type("t");
    EXPECT_EQ(sur_analysis_menu(settings), MenuEnd::accepted);
    EXPECT_EQ(settings.analysis, Analysis::two_samples);
    // Choosing an analysis clears the time variables but keeps the censoring variable, as the file
    // is still the same.
    EXPECT_THAT(settings.times.variables, IsEmpty());
    EXPECT_EQ(settings.times.censoring_variable, 2);

    test::write_data_file("OTHER.ZEM", "X\n1\n");
    type("<page_down> <ctrl_backspace>OTHER<enter><esc><esc>");
    EXPECT_EQ(sur_analysis_menu(settings), MenuEnd::escape);
    // Variables are kept as numbers from 1, which would point at something else in another file. 0
    // stands for none.
    EXPECT_EQ(settings.times.censoring_variable, 0);
    EXPECT_EQ(settings.groups.variable, 0);
    EXPECT_THAT(settings.groups.several_codes, IsEmpty());
}

TEST_F(SurvivalSetup, AFileThatHasGoneLeadsBackToTheMenu) {
    // The file was loaded by the fixture, so it is found missing only when the analysis starts.
    std::filesystem::remove("DATA.ZEM");
    run(Analysis::product_limit, " ");
    EXPECT_FALSE(was_shown("Product-Limit"));
}

TEST_F(SurvivalSetup, TakesOneOrSixTimeVariables) {
    // Two variables are neither one time nor two dates and are refused; the 3 that follows is
    // taken. Opening the choice again and leaving it with Esc does not change it.
    run(Analysis::product_limit, "v1 2<enter> 3<enter>v<esc><esc>");
    EXPECT_TRUE(was_shown(" Select 6 variables (i.e., DATES) or 1 variable."));
    EXPECT_THAT(settings.times.variables, ElementsAre(3));
}

TEST_F(SurvivalSetup, CodesAreNumbersOrTextValuesAndMustDiffer) {
    // A text value is found whatever its case: dead stands for DEAD, code 1.
    run(Analysis::product_limit, "cdead<enter>LOST<enter><esc>");
    EXPECT_THAT(codes(), ElementsAre(1, 3));
    EXPECT_TRUE(was_shown("Code for censored responses:     3 = LOST"));

    // 100.5 and -101 lie outside the limits and are refused, while 100 itself is allowed. -7.9 is
    // cut towards zero to -7.
    run(Analysis::product_limit, "c100.5<enter>-101<enter>-7.9<enter>100<enter><esc>");
    EXPECT_THAT(codes(), ElementsAre(-7, 100));
    EXPECT_TRUE(was_shown(" max=100") && was_shown(" min=-100"));

    // Each code is valid alone, but the pair is not, and both go back to their defaults 0 and 1.
    run(Analysis::product_limit, "c5<enter>5<enter> <esc>");
    EXPECT_THAT(codes(), ElementsAre(0, 1));
    EXPECT_TRUE(was_shown("must be identified by different codes."));
}

TEST_F(SurvivalSetup, EscRestoresADefaultAlsoAfterARefusedEntry) {
    settings.times.codes = {.complete = 5, .censored = 6};
    // The file has no fourth variable, and Esc after that refusal brings back variable 2. In the
    // codes, Esc after the refused 101 sets the first to 0 and leaves the second at 6.
    run(Analysis::product_limit, "e4<enter><esc>c101<enter><esc><esc>");
    EXPECT_EQ(settings.times.censoring_variable, 2);
    EXPECT_THAT(codes(), ElementsAre(0, 6));

    run(Analysis::product_limit, "c<esc><esc>");
    EXPECT_THAT(codes(), ElementsAre(0, 6));
}

TEST_F(SurvivalSetup, CodesAndEnterWaitForTheirVariables) {
    settings.forget_variables();
    run(Analysis::life_tables, "c<esc>");
    EXPECT_TRUE(was_shown(" first SELECT CENSORING VARIABLE (option e)"));

    run(Analysis::several_groups, "cov1<enter><enter><esc><esc>");
    EXPECT_TRUE(was_shown(" First select censoring variable (option e)."));
    EXPECT_TRUE(was_shown(" First select grouping variable (press g)."));
    EXPECT_TRUE(was_shown(" select VARIABLES and CODES (press e, g, c)"));
    // The invitation to go on must not appear while a variable is still lacking.
    EXPECT_FALSE(was_shown("press <cr> to continue"));
}

TEST_F(SurvivalSetup, TheLastOfNumberAndWidthDecidesTheIntervals) {
    // A reference, so the checks after each run see the settings as that run left them.
    const LifeTableSettings& table = settings.life_table;
    // Refused are 2 and 31 as numbers and 0 as a width, which makes the three beeps. The accepted
    // number 30 is kept although the width, entered later, now rules.
    run(Analysis::life_tables, "n2<enter>31<enter>30<enter>s0<enter>2.5<enter><esc>");
    EXPECT_EQ(beeps(), 3);
    EXPECT_TRUE(was_shown("3 ≤ N ≤ 30") && was_shown("too small"));
    EXPECT_TRUE(was_shown("Number of intervals:  COMPUTED"));
    EXPECT_EQ(table.interval_rule, IntervalRule::width);
    EXPECT_EQ(table.interval_count, 30);
    EXPECT_EQ(table.interval_width, 2.5);

    run(Analysis::life_tables, "n3<enter><esc>");
    EXPECT_EQ(table.interval_rule, IntervalRule::count);
    EXPECT_EQ(table.interval_count, 3);
}

TEST_F(SurvivalSetup, ARefusedNumberOfIntervalsGivesWayToTwelveAndAWidthMayBeLarge) {
    LifeTableSettings& table = settings.life_table;
    table.interval_count = 30;
    // Esc after the refused 31 gives the default of 12, not the 30 that was set before.
    run(Analysis::life_tables, "n31<enter><esc>s40000<enter><esc>");
    EXPECT_TRUE(was_shown("(interval width):  1.00000   "));
    EXPECT_EQ(table.interval_count, 12);
    EXPECT_EQ(table.interval_width, 40000);
    EXPECT_FALSE(was_shown("TOO  LARGE"));
}

TEST_F(SurvivalSetup, ATableTakesThreeVariablesFiveCasesAndNoWeights) {
    dat_weight() = {.on = true, .variable = 3};
    // A single variable is refused. In 3 1 2 the order counts: the first is the lower limit, hence
    // GROUP. For a typed table n asks for the number of cases, where 4 is too few and 5 is just
    // enough.
    run(Analysis::life_tables, "i v1<enter> 3 1 2<enter>n4<enter>5<enter><esc>");
    EXPECT_FALSE(dat_weight().on);
    EXPECT_TRUE(was_shown(" Select 3 variables") && was_shown(" min = 5"));
    EXPECT_TRUE(was_shown("lower limits for time intervals:  GROUP"));
    EXPECT_EQ(settings.life_table.entering, 5);

    // Weights that are switched on in the menu meanwhile.
    dat_weight().on = true;
    run(Analysis::life_tables, " <esc>");
    EXPECT_FALSE(dat_weight().on);
}

TEST_F(SurvivalSetup, TwoGroupsNeedTwoCodes) {
    // Group codes may go from -1000 to 1000, further than the codes for censoring, and both ends
    // are allowed.
    run(Analysis::two_samples, "o1001<enter>1000<enter>-1000<enter><esc>");
    EXPECT_TRUE(was_shown(" max=1000"));
    EXPECT_THAT(settings.groups.two_codes, ElementsAre(1000, -1000));

    // Two equal codes bring back the defaults 1 and 2, not the pair accepted in the run before.
    run(Analysis::two_samples, "o4<enter>4<enter> <esc>");
    EXPECT_TRUE(was_shown("must be identified by unique codes."));
    EXPECT_THAT(settings.groups.two_codes, ElementsAre(1, 2));
}

}  // namespace
}  // namespace zem::survival
