/*
 * Plays typed keys through the setup menu and the analysis, then compares the screens drawn with
 * the expected texts. A test writes its data set first, since state_design loads the file and lets
 * the main menu fill the shared settings. After that, analyse runs the analysis on those settings
 * and hands back the screens of that run alone, and tables_of narrows them to the tables of one
 * effect. Options chosen in one run still hold in the next, so the order of the calls within a
 * test matters.
 */
#include "modules/anova/analysis_driver.hpp"
#include "modules/anova/setup/main_menu.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::anova {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

class ResultsMenu : public test::ScreenTest {
protected:
    // Needs DATA.ZEM to be written already, and adds the last <enter> that accepts the design, so
    // keys must stop just before it. A failed ASSERT leaves this helper but not the test that
    // called it.
    void state_design(const std::string& keys) {
        test::load_data_file("DATA.ZEM");
        // Starts from default settings, so that a second design in the same test inherits nothing
        // from the first.
        settings = {};
        type(keys + "<enter>");
        ASSERT_EQ(mnv_run_main_menu(settings), MenuEnd::accepted);
    }

    /// Returns the screen at each of the keys.
    std::vector<std::string> analyse(const std::string& keys) {
        // The list of screens goes on growing through a test, so its length before the run marks
        // where this run's screens begin.
        const auto before = std::ssize(screens());
        type(keys);
        mnv_run_analysis(settings);
        EXPECT_TRUE(all_keys_used());
        const std::vector<std::string> all = screens();
        return {all.begin() + before, all.end()};
    }

    /// The tables of an effect, of which there must be just so many.
    std::vector<std::string> tables_of(const std::string& label, int count) {
        // One <esc> closes each table and one more leaves the menu. For effect 1 with two tables
        // the keys are "s1<enter><esc><esc><esc>".
        std::string keys = "s" + label + "<enter><esc>";
        for (int i = 0; i < count; ++i) {
            keys += "<esc>";
        }
        const std::vector<std::string> shown = analyse(keys);
        // The last screen is the menu on which the final <esc> was typed, so the tables are the
        // count screens before it.
        return {shown.end() - count - 1, shown.end() - 1};
    }

    // Groups by variable 1 with codes 1 to 3 and declares a factor TIME of 3 levels. The number of
    // dependents decides the measures on each occasion: 3-5 gives one, 3-8 gives two. The keys in
    // more are typed before the design is accepted.
    void repeated_measures(const std::string& dependents, const std::string& more = "") {
        test::write_data_set("DATA.ZEM", "anova/effects_obrien");
        state_design("v1<enter>" + dependents +
                     "<enter>o1-3<enter>w1<enter> TIME<enter>3<enter><enter>" + more);
    }

    // Filled by state_design and passed to each run, which is how a choice made in one call of
    // analyse reaches the next.
    Settings settings;
};

TEST_F(ResultsMenu, TheOptionsChooseTheTablesOfARepeatedMeasuresEffect) {
    const auto averaged = HasSubstr("UNIVARIATE TEST ");
    const auto contrasts = AllOf(HasSubstr("LIN. COMB. OF"), HasSubstr("Comb.  2"));
    const auto multivariate = HasSubstr("MULTIVARIATE TESTS");
    // With 16 cases in 3 groups and 3 occasions, TIME has 3 - 1 = 2 df and its error (16 - 3) * 2
    // = 26.
    const auto means = AllOf(HasSubstr("MEANS"), HasSubstr("level_3"), HasSubstr("F(2,26)="));
    repeated_measures("3-5");
    EXPECT_THAT(tables_of("2", 4), ElementsAre(averaged, contrasts, multivariate, means));
    analyse("ot<enter><esc>");
    EXPECT_THAT(tables_of("2", 2), ElementsAre(averaged, means));
    // Builds on the run before, which had already taken away the contrasts and the multivariate
    // tests; this one brings them back and puts the SSCP matrices in place of the averaged test.
    analyse("o<down> s<esc><esc>");
    EXPECT_THAT(tables_of("2", 5),
                ElementsAre(HasSubstr("SSCP: Hypothesis"), HasSubstr("SSCP: Error"), contrasts,
                            multivariate, means));
    // Effect 1 compares groups, not occasions, so the options set above add no tables to it.
    EXPECT_THAT(tables_of("1", 2),
                ElementsAre(HasSubstr("ANALYSIS OF VARIANCE"), HasSubstr("MEANS")));
    EXPECT_EQ(beeps(), 0);
}

// Two measures on 3 occasions: the averaged interaction has 2 * 2 = 4 df against 2 * 13 = 26. The
// multivariate test takes 2 contrasts of 2 measures, 4 variables in all, which gives Rao's R 2 * 4
// = 8 and 2 * (13 - 4 + 1) = 20 df.
TEST_F(ResultsMenu, SeveralMeasuresOnEachOccasionGetOneAveragedRowEach) {
    repeated_measures("3-8");
    EXPECT_THAT(tables_of("12", 3), ElementsAre(AllOf(HasSubstr("INTERACTION: TREAT x TIME"),
                                                      HasSubstr("Var.2"), HasSubstr("4,26")),
                                                HasSubstr("Wilks"), HasSubstr("Rao R (8,20)=")));
}

// Two cases in one group leave 1 df of error, too few for a multivariate test of two contrasts,
// while the averaged test still has 1 * 2 = 2.
TEST_F(ResultsMenu, TooFewCasesForTheContrastsLeaveTheUnivariateTest) {
    test::write_data_file("DATA.ZEM", "A,B,C\n1,2,4\n2,5,5\n");
    state_design("v<enter>1-3<enter>w1<enter> <enter>3<enter><enter>");
    EXPECT_THAT(tables_of("1", 2), ElementsAre(HasSubstr("UNIVARIATE TEST "), HasSubstr("MEANS")));
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ResultsMenu, TheKindOfCovariatesIsAskedAndDecidesTheErrorDf) {
    repeated_measures("8-10", "c3-5<enter>");
    // Leaving the question with <esc> ends the run, so no menu follows it. Each later run asks
    // again and therefore starts with f or c.
    EXPECT_THAT(analyse("<esc>"), ElementsAre(HasSubstr("CHANGING COVARIATES")));
    // 16 cases in 3 groups: three fixed covariates, or one changing covariate under two contrasts.
    // Fixed covariates cancel out of the occasions, which the summary notes first.
    const auto fixed = analyse("fa <esc><esc>");
    EXPECT_THAT(fixed[2], HasSubstr("do not adjust the effects of repeated-measures factors"));
    // Between groups 16 - 3 - 3 = 10 df are left; the effects of the occasions keep (16 - 3) * 2 =
    // 26.
    EXPECT_THAT(fixed[3],
                AllOf(ContainsRegex(" 2 │[^│]*│ +10 │"), ContainsRegex(" 2 │[^│]*│ +26 │")));
    // The summary comes one screen earlier than with fixed covariates because no note precedes it.
    // Its error df are 16 - 3 - 1 = 12 between groups and 2 * (16 - 3 - 2) = 22 for the occasions.
    EXPECT_THAT(analyse("ca<esc><esc>")[2],
                AllOf(ContainsRegex(" 2 │[^│]*│ +12 │"), ContainsRegex(" 2 │[^│]*│ +22 │")));
}

// With one covariate for three occasions the kind is not asked, so the first key already goes to
// the menu. The absence of the note is checked on the group effect before the run that brings it
// up.
TEST_F(ResultsMenu, AFixedCovariateNotesTheEffectsItLeavesUnadjusted) {
    const std::string note = "Covariates do not adjust this effect";
    repeated_measures("8-10", "c3<enter>");
    analyse("s1<enter><esc><esc><esc>");
    EXPECT_FALSE(was_shown(note));
    analyse("s2<enter> <esc><esc><esc><esc><esc>");
    EXPECT_TRUE(was_shown(note));
}

// The level 2 is refused and .01 is then typed in its place. Effect 12 is marked at .050 but no
// longer at .010, while effect 2 stays marked at both.
TEST_F(ResultsMenu, TheSummaryMarksUpToALevelAndOpensTheMeansOfARow) {
    test::write_data_set("DATA.ZEM", "anova/effects_moore");
    state_design("v1 2<enter>3<enter>o1-3<enter>1 2<enter>");
    const auto shown = analyse("a<down><f7>2<enter>.01<enter><f10><esc><esc><esc>");
    EXPECT_THAT(shown[1], AllOf(HasSubstr("│*2 "), HasSubstr("│*12 "), HasSubstr("F7-α=.050")));
    EXPECT_TRUE(was_shown("TOO  LARGE"));
    // Counted from the back, so the screens drawn while the level is typed do not matter: -1 is
    // the menu, -2 the summary and -3 the means.
    EXPECT_THAT(shown.end()[-3],
                AllOf(HasSubstr("MAIN EFFECT: STATUS"), HasSubstr("F(1,39)=11.42")));
    EXPECT_THAT(shown.end()[-2], AllOf(HasSubstr("│*2 "), HasSubstr("│ 12 ")));
}

TEST_F(ResultsMenu, TheMeansOfAnEffectChangeTheMarkingLevelToo) {
    test::write_data_set("DATA.ZEM", "anova/effects_moore");
    state_design("v1 2<enter>3<enter>o1-3<enter>1 2<enter>");
    const auto shown = analyse("a<down><f10><f7>.01<enter><esc><esc><esc>");
    // This is the screen at the <enter> that ends the input, where the old level is still in
    // force; the next one already shows .010.
    EXPECT_THAT(shown.end()[-4],
                AllOf(HasSubstr("MEANS"), HasSubstr(" F10-means/graph  F7-α=.050")));
    EXPECT_THAT(shown.end()[-3], AllOf(HasSubstr("MEANS"), HasSubstr("F7-α=.010")));
    EXPECT_THAT(shown.end()[-2],
                AllOf(HasSubstr("│*2 "), HasSubstr("│ 12 "), HasSubstr("F7-α=.010")));
}

TEST_F(ResultsMenu, EmptyCellsAreNotedAndTheControlGroupHasItsOwnMeans) {
    // Cell 2,2 has no case. The ten cases fill five cells and the control group, which leaves 10 -
    // 6 = 4 df of error; the control mean is (40 + 44) / 2 = 42.
    test::write_data_file(
        "DATA.ZEM",
        "A,B,Y\n1,1,1\n1,1,3\n1,2,4\n1,2,6\n2,1,7\n2,1,9\n2,3,1\n1,3,2\n0,0,40\n0,0,44\n");
    state_design("v1 2<enter>3<enter>o1 2<enter>1-3<enter>i0<enter>");
    EXPECT_THAT(tables_of("12", 3), ElementsAre(ContainsRegex("Error[^\n]* 4 │"),
                                                ContainsRegex("G_ 2:  2 G_ 2:  2 │ +-- "),
                                                ContainsRegex("Isolated control group │ 42.0")));
    analyse("a  <esc><esc>");
    EXPECT_TRUE(was_shown("SOME CELLS ARE EMPTY"));
    EXPECT_TRUE(was_shown("NOTE: Some effects may not be estimated correctly"));
    EXPECT_TRUE(was_shown("NOTE: Effects marked # compare their levels' means over the filled"));
}

TEST_F(ResultsMenu, RefusesWithItsMessages) {
    const std::string groups = "v1 2<enter>3-5<enter>o1-3<enter>1 2<enter>";
    const std::string times = "w1<enter> <enter>3<enter><enter>";
    const std::string nested = groups + "nny1<enter>1<enter>2<enter>";
    // The keys lead from the menu to the message, and as a rule a space closes it; the loop adds
    // the <esc> that leaves the menu.
    struct Row {
        std::string design;
        std::string keys;
        std::string message;
    };
    const std::vector<Row> rows{
        {groups, "s1a<enter> ", "only numbers are allowed"},
        {groups, "w ", "The are no covariates in this analysis."},
        {groups + "c6-10<enter>", "h ", "TOO MANY FACTORS IN DESIGN"},
        {groups + times, "h3<enter> ", "NO POST-HOC COMPARISONS FOR THIS EFFECT"},
        {groups + times + "rfrr", "s1<enter> ", "No error term for this hypothesis"},
        {"v<enter>3-5<enter>" + times, "l ", "only available for between groups models"},
        {nested, "s12<enter> ", "not estimable because of nesting"},
        {nested, "h2<enter><esc> ", "NO P-H COMPARISONS FOR THIS (NESTED) EFFECT"},
        {nested, "a<down><f10> <esc>", "MEANS NOT AVAILABLE FOR NESTED EFFECTS"},
    };
    test::write_data_set("DATA.ZEM", "anova/effects_obrien");
    for (const Row& row : rows) {
        state_design(row.design);
        analyse(row.keys + "<esc>");
        EXPECT_TRUE(was_shown(row.message)) << row.message;
    }
}

// The first space selects effect 1 alone; <right> and the second space then add effect 2, so the
// two lines expected are successive states of one screen.
TEST_F(ResultsMenu, TheEffectSelectionShowsTheStateOfEveryEffect) {
    test::write_data_set("DATA.ZEM", "anova/effects_obrien");
    state_design("v1 2<enter>3<enter>o1-3<enter>1 2<enter>");
    analyse("le <right> <esc><esc><esc>");
    EXPECT_TRUE(was_shown(" *1 - selected     │ 2 - not selected │ 12 - not selected"));
    EXPECT_TRUE(was_shown(" *1 - selected     │*2 - selected     │ 12 - not selected"));
}

// X is 5 throughout group 1 and 7 throughout group 2, so it has no variation within the groups to
// estimate a slope from. The means still follow the message: 6 for Y and 7 for X in group 2.
TEST_F(ResultsMenu, ACovariateWithoutVariationLeavesOnlyTheMeans) {
    test::write_data_file("DATA.ZEM", "G,Y,X\n1,1,5\n1,3,5\n2,4,7\n2,8,7\n");
    state_design("v1<enter>2<enter>c3<enter>o1 2<enter>");
    const auto shown = analyse("s1<enter> <esc><esc>");
    EXPECT_THAT(shown.end()[-3], HasSubstr("cannot adjust Sums of Squares  Press any"));
    EXPECT_THAT(shown.end()[-2], ContainsRegex("G_ 2:  2 +│ 6.0+ │ 7.0"));
}

TEST_F(ResultsMenu, ADesignThatIsRefusedLeadsBackToTheMainMenu) {
    test::write_data_set("DATA.ZEM", "anova/effects_obrien");
    state_design("v1 2<enter>3<enter>o1-9<enter>1 2<enter>");
    // A refused design draws its message and nothing else, and the one space closes it without a
    // menu to leave.
    EXPECT_THAT(analyse(" "), ElementsAre(HasSubstr("INVALID NO. OF LEVELS")));
    state_design("v1<enter>3<enter>o1-4<enter>");
    EXPECT_THAT(analyse(" "), ElementsAre(HasSubstr("(code not found)")));

    std::string names = "G";
    std::string values;
    // Variables 2 to 82 are 81 dependents. Both group codes occur in the data, so the size is what
    // the design is refused for.
    for (int variable = 1; variable <= 81; ++variable) {
        names += ",V" + std::to_string(variable);
        values += ",1";
    }
    test::write_data_file("DATA.ZEM", names + "\n1" + values + "\n2" + values + "\n");
    state_design("v1<enter>2-82<enter>o1 2<enter>");
    EXPECT_THAT(analyse(" "), ElementsAre(HasSubstr("Design is too large")));
}

}  // namespace
}  // namespace zem::anova
