/*
 * Drives the setup menu and screens from the keyboard side: type queues keystrokes, one screen
 * function consumes them and edits the fixture's settings, and the test then looks at those
 * settings, the text shown, the session or the count of beeps. The settings live as long as one
 * test, so a later call in a test starts from what the earlier call left. The value returned tells
 * whether the user accepted or left by Esc.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/survival_regression/setup/analysis_menu.hpp"
#include "modules/survival_regression/setup/model_screen.hpp"
#include "modules/survival_regression/setup/options_screen.hpp"
#include "trial.hpp"

namespace zem::regression {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using RegressionSetup = TrialTest;

// The lists of times and predictors are emptied on the way through the menu, but the censoring
// variable stays as it was.
TEST_F(RegressionSetup, TheMenuClearsTheVariablesAndWantsADataFile) {
    type("r");
    EXPECT_EQ(srg_analysis_menu(settings), MenuEnd::accepted);
    EXPECT_THAT(settings.times.variables, IsEmpty());
    EXPECT_THAT(settings.regression.predictors, IsEmpty());
    EXPECT_EQ(settings.times.censoring_variable, CENSORED);

    con_session().data_file_state = DataFileState::none;
    // With no data file none of the keys before Esc may accept. The message is shown and one beep
    // is counted for the whole run.
    type("<enter>r <esc>");
    EXPECT_EQ(srg_analysis_menu(settings), MenuEnd::escape);
    EXPECT_TRUE(was_shown(" First select a data file."));
    EXPECT_EQ(beeps(), 1);
}

TEST_F(RegressionSetup, F1ForgetsTheVariablesWhicheverFileItLoads) {
    // Strata are switched on first so that there is something for F1 to forget.
    settings.regression.strata = {.on = true, .variable = GROUP, .codes = {1, -1}};
    type("<f1><enter>r");
    EXPECT_EQ(srg_analysis_menu(settings), MenuEnd::accepted);
    EXPECT_EQ(settings.times.censoring_variable, 0);
    EXPECT_FALSE(settings.regression.strata.on);

    // The part above left 0 here, so a variable is put back to show that backing out with Esc
    // keeps it.
    settings.times.censoring_variable = CENSORED;
    type("<page_down><esc>r");
    EXPECT_EQ(srg_analysis_menu(settings), MenuEnd::accepted);
    EXPECT_EQ(settings.times.censoring_variable, CENSORED);

    // Esc at the name loads nothing, and keeps the file and the variables.
    type("<f1><esc>r");
    EXPECT_EQ(srg_analysis_menu(settings), MenuEnd::accepted);
    EXPECT_EQ(settings.times.censoring_variable, CENSORED);
    EXPECT_TRUE(dat_has_data_file());
}

TEST_F(RegressionSetup, OnlyEnterOnACompleteScreenAccepts) {
    type(" <esc>");
    EXPECT_EQ(srg_edit_regression_model(settings), MenuEnd::escape);
    EXPECT_EQ(settings.regression.model, RegressionModel::exponential);

    // The first Enter comes before a coding variable is chosen and is refused with a message. Then
    // d takes variable 4, and the text 1 ~1 ends up as the codes 1 and -1.
    type("ao<up><up><up><up><up><up><enter>d4<enter>1 ~1<enter><enter>");
    EXPECT_EQ(srg_edit_regression_model(settings), MenuEnd::accepted);
    EXPECT_TRUE(was_shown("First select coding variable (press d)"));
    EXPECT_EQ(settings.regression.model, RegressionModel::lognormal);
    EXPECT_THAT(settings.regression.strata.codes, ElementsAre(1, -1));

    // Codes belong to their coding variable: changing it from 4 to 5 empties them, although the
    // screen is then left by Esc.
    type("d5<enter><esc><esc>");
    srg_edit_regression_model(settings);
    EXPECT_THAT(settings.regression.strata.codes, IsEmpty());
}

TEST_F(RegressionSetup, CodesMustDifferAndLieWithinAHundred) {
    // The second 1 repeats the first code and is refused, 101 and -101 lie just outside the range,
    // and -100, its lower end, is taken as the code of complete cases.
    type("c1<enter>1<enter><enter>101<enter>-101<enter>-100<enter><enter><enter>");
    EXPECT_EQ(srg_edit_regression_model(settings), MenuEnd::accepted);
    EXPECT_TRUE(all_keys_used());
    EXPECT_TRUE(was_shown("must be identified by different codes"));
    EXPECT_TRUE(was_shown(" max=100"));
    EXPECT_TRUE(was_shown(" min=-100"));
    EXPECT_EQ(settings.times.codes.complete, -100);
}

TEST_F(RegressionSetup, TimesAreOneVariableOrSix) {
    // Two numbers are neither one variable nor six, and nothing typed up to Esc may leave a
    // partial choice in the settings.
    type("v1 2<enter>3<enter><esc>");
    srg_edit_regression_model(settings);
    EXPECT_THAT(row(24), HasSubstr("Select either 6 dependent variables"));
    EXPECT_THAT(row(17), HasSubstr("select VARIABLES (press v)"));
    EXPECT_THAT(settings.times.variables, IsEmpty());
}

TEST_F(RegressionSetup, OnlyTheCoxModelTakesMoreThan38Predictors) {
    // One predictor more than the 38 allowed. It is the same variable 39 times, as only the count
    // matters here.
    settings.regression.predictors.assign(39, X);
    // After three presses of m the model is still one with the limit, so Enter is refused. One
    // more m reaches the Cox model, which accepts the same 39.
    type("mmm<enter> m<enter>");
    EXPECT_EQ(srg_edit_regression_model(settings), MenuEnd::accepted);
    EXPECT_TRUE(was_shown("independent vars. for this model is 38"));
    EXPECT_EQ(settings.regression.model, RegressionModel::cox);
}

TEST_F(RegressionSetup, AFileThatIsGoneIsReportedOnce) {
    std::filesystem::remove("TRIAL.ZEM");
    // No Esc is queued: the screen ends by itself, with the result of an escape, once the missing
    // file is reported.
    type(" ");
    EXPECT_EQ(srg_edit_regression_model(settings), MenuEnd::escape);
    EXPECT_EQ(con_session().data_file_state, DataFileState::none);
}

TEST_F(RegressionSetup, OptionsKeepToTheirRangesAndEscapeRestoresTheDefaults) {
    // A reference, so it shows the edits of both calls below.
    const RegressionOptions& options = settings.regression.options;
    // Four entries are refused with a beep each: 2 and 101 iterations, then the criteria 0.000009
    // and 1. The values 3 and .00001 are taken.
    type("n2<enter> 101<enter> 3<enter>c0.000009<enter> 1<enter> .00001<enter><enter>");
    srg_edit_estimation_options(settings);
    EXPECT_EQ(beeps(), 4);
    EXPECT_EQ(options.max_iterations, 3);
    EXPECT_EQ(options.convergence_criterion, 0.00001);

    // Esc in a field brings back the default, 50 or 0.0001, and not the value the field held
    // before.
    type("n<esc>c<esc><enter>");
    srg_edit_estimation_options(settings);
    EXPECT_EQ(options.max_iterations, 50);
    EXPECT_EQ(options.convergence_criterion, 0.0001);
}

TEST_F(RegressionSetup, StartValuesAreForTheCoxModelAndLastOneEstimation) {
    type("sny.5<enter><enter><enter>");
    srg_edit_estimation_options(settings);
    EXPECT_THAT(settings.regression.start_values, ElementsAre(0.5));
    EXPECT_THAT(row(14), HasSubstr(".5000000 for all parameters"));

    settings.regression.model = RegressionModel::normal;
    // The .5 of the first visit is not carried over: the list is back to a single zero.
    type("s<enter>");
    srg_edit_estimation_options(settings);
    EXPECT_THAT(settings.regression.start_values, ElementsAre(0));
}

}  // namespace
}  // namespace zem::regression
