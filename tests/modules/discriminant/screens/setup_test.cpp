/*
 * Drives the discriminant definition and options screens with scripted keystrokes and checks the
 * settings, the screens shown and the listing that result. A test first sets up an analysis
 * through define_small or define_cars, or types a definition itself. It then queues keys with
 * type() before calling dsc_define_analysis, or hands them to analyse(). Settings carry over from
 * one call to the next within a test, and several tests rely on that to see what a second visit
 * keeps or drops.
 */
#include "module_test.hpp"
#include "modules/discriminant/setup/definition.hpp"

namespace zem::discriminant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Definition = ModuleTest;
using Options = ModuleTest;

// Goes forward too early on purpose, so that the prompts for the file and the grouping variable
// appear before those items are supplied. The code entry "1-3 7" mixes a range and a single value
// and must expand to 1, 2, 3, 7.
TEST_F(Definition, AsksForWhatIsMissingInTurn) {
    test::write_data_file("DATA.ZEM", SMALL_DATA);
    type("<enter>x<f1>DATA<enter>cxv1<enter>2-3<enter>c1-3 7<enter>m<enter>");
    ASSERT_EQ(dsc_define_analysis(settings.spec), MenuEnd::accepted);
    for (const char* text : {" First select data file.", " First select grouping variables.",
                             "Select variables", "Select codes (c)", "<cr> - execute"}) {
        EXPECT_TRUE(was_shown(text)) << text;
    }
    EXPECT_THAT(settings.spec.codes, ElementsAre(1, 2, 3, 7));
    EXPECT_THAT(settings.spec.variables, ElementsAre(2, 3));
    EXPECT_EQ(settings.spec.missing_data, MissingData::substitution_by_means);
}

TEST_F(Definition, EscInTheCodeWindowLeavesNoCodes) {
    define_small();
    type("c<esc><esc>");
    EXPECT_EQ(dsc_define_analysis(settings.spec), MenuEnd::escape);
    EXPECT_THAT(screens().back(), HasSubstr("Not selected"));
}

TEST_F(Definition, IsForgottenOnlyForAnotherFile) {
    test::write_data_file("OTHER.ZEM", SMALL_DATA);
    define_small();
    // The keys serve both calls below. Choosing DATA again keeps the definition, so the first call
    // is accepted; choosing OTHER clears variables and codes, so <enter> cannot finish and <esc>
    // ends the second call.
    type("<f1>DATA<enter><enter><f1>OTHER<enter><esc>");
    EXPECT_EQ(dsc_define_analysis(settings.spec), MenuEnd::accepted);
    EXPECT_EQ(dsc_define_analysis(settings.spec), MenuEnd::escape);
    EXPECT_FALSE(settings.spec.has_variables());
    EXPECT_TRUE(settings.spec.codes.empty());
}

TEST_F(Options, KeepToleranceAndStepsInRange) {
    define_cars();
    analyse("t5E-10<enter>xn101<enter>x<esc>");
    EXPECT_EQ(settings.options.run.tolerance, 1e-10);
    // 101 is over the maximum of 100, so it is refused and the step count stays at 6.
    EXPECT_EQ(settings.options.run.steps, 6);
    EXPECT_TRUE(was_shown(" Minimum number of steps is 1, maximum is 100."));

    analyse("t.9<enter>x<enter><esc>");
    EXPECT_TRUE(was_shown(" Maximum tolerance is 0.8."));
    EXPECT_EQ(settings.options.run.tolerance, 0.01);
}

TEST_F(Options, KeepAnFPairForEachDirection) {
    define_cars();
    // Removal values 5 (equal to F to enter) and -1 are refused before 4.99 is taken. The next m
    // moves to another method, whose own F to enter is 11; the 20 typed there is abandoned with
    // <esc>. The later "mm" comes back to the stored pair 5 and 4.99.
    analyse("mf5<enter>5<enter>x<enter>-1<enter>x<enter>4.99<enter>mf20<enter><esc><esc>");
    EXPECT_TRUE(was_shown(" F to remove must be less than F to enter."));
    EXPECT_TRUE(was_shown(" F cannot be negative."));
    EXPECT_EQ(settings.options.run.f_to_enter, 11);

    analyse("mm<esc>");
    EXPECT_EQ(settings.options.run.f_to_enter, 5);
    EXPECT_EQ(settings.options.run.f_to_remove, 4.99);
}

TEST_F(Options, ShowFToRemoveForTheStepwiseMethodsOnly) {
    define_cars();
    analyse("m<esc>");
    const std::vector<std::string> shown = screens();
    // Without two screens, front and back would be the same one and the comparison would mean
    // nothing.
    ASSERT_GE(shown.size(), 2U);
    EXPECT_THAT(shown.front(), testing::Not(HasSubstr("F to remove:")));
    EXPECT_THAT(shown.back(), HasSubstr("F to remove:"));
}

TEST_F(Options, ListAStandardRunWithTheStepAndTheFValuesOfTheOptions) {
    define_cars();
    start_listing();
    analyse("<enter><esc><esc>");
    EXPECT_THAT(listing(),
                testing::ContainsRegex("Stepwise Analysis - Step [0-9]+ \\(Final Step\\)\n"
                                       "F to enter: +[0-9.]+ +F to remove: +[0-9.]+\n"
                                       "Min. Tolerance: "));
    EXPECT_THAT(listing(), HasSubstr("Discriminant Function Analysis Results"));
}

TEST_F(Options, DeselectedVariablesStayOutUntilTheNextDataPass) {
    define_cars();
    analyse("v<right> <enter><enter>n<esc>m<enter><esc><esc><esc>");
    EXPECT_TRUE(was_shown("5 variables"));
    EXPECT_THAT(screen_with("currently not in the model"), HasSubstr("DISP"));
    EXPECT_TRUE(was_shown("CLASSIFICATION MATRIX"));

    // The second analysis reads the data again, so DISP is back and the model has 6 variables, not
    // 5.
    analyse("<enter><esc><esc>");
    EXPECT_TRUE(was_shown("Number of variables in the model: 6"));
}

TEST_F(Options, DeselectingEveryVariableBringsThemBack) {
    define_small();
    analyse("v <right> <enter>x<esc>");
    EXPECT_TRUE(was_shown("select AT LEAST 1 VARIABLE"));
    EXPECT_TRUE(settings.options.run.left_out.empty());
}

}  // namespace
}  // namespace zem::discriminant
