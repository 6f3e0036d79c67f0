/*
 * Checks how a regression takes its cases from the data file, how a fit ends and what the user is
 * told. The fixture supplies a trial of 12 valid cases, and load adds rows of TIME, CENSORED, X,
 * GROUP and WEIGHT. Some tests look at the Sample directly; others run a whole regression or a
 * plot reader and then inspect the screen, the listing or the recorded frames. Keys are queued
 * before the call, because the messages wait for them.
 */
#include <gmock/gmock.h>

#include "framework/data/cases/weight.hpp"
#include "modules/survival_regression/analysis.hpp"
#include "modules/survival_regression/data/plot_values.hpp"
#include "modules/survival_regression/data/regression_pass.hpp"
#include "modules/survival_regression/data/regression_run.hpp"
#include "trial.hpp"

namespace zem::regression {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

class RegressionData : public TrialTest {
protected:
    // std::get throws if the reading ended in a failure, which fails the test. Without a stratum,
    // the cases of the listed strata are read together.
    Sample read(std::optional<int> stratum = {}) const {
        return std::get<Sample>(srg_read_regression_data(settings, stratum));
    }
};

TEST_F(RegressionData, AMissingTimeIsNoInvalidTimeAndIsNeverMadeUp) {
    // In turn: no time, a time too large to be used, a censoring code that is neither of the two,
    // and no X. None enters, and none counts as an invalid time.
    load(",0,1,1,1\n1E16,0,1,1,1\n40,2,1,1,1\n40,0,,1,1\n");
    EXPECT_EQ(read().valid(), 12);
    EXPECT_EQ(read().invalid_times, 0);

    settings.regression.missing_data = MissingData::mean_substitution;
    EXPECT_EQ(read().valid(), 13);
    // The row without X is the one that gains from substitution. The maximum of 40 shows that 1E16
    // has stayed out.
    EXPECT_EQ(read().substitutions, 1);
    EXPECT_EQ(read().time.maximum, 40);
}

// Months, days and years of two digits; a year below 100 is one of the 1900s.
TEST_F(RegressionData, DatesThatGiveNoTimeLeaveTheCaseOutAndAreCounted) {
    // The first five rows last 28, 31, 6, 32 and 31 days. In the sixth the end year 00 is 1900 and
    // lies before the start, the seventh ends on February 30, and the last has no end year.
    test::write_data_file("DATES.ZEM",
                          "BM,BD,BY,EM,ED,EY,CENSORED,X\n"
                          "12,1,99,12,29,99,0,1\n1,1,99,2,1,99,0,2\n3,3,99,3,9,99,1,5\n"
                          "5,5,99,6,6,99,0,3\n6,1,99,7,2,99,0,7\n"
                          "11,1,99,1,5,00,0,4\n12,1,99,2,30,99,0,6\n12,1,99,3,1,,0,8\n");
    test::load_data_file("DATES.ZEM");
    settings.times = {.variables = {1, 2, 3, 4, 5, 6}, .censoring_variable = 7};
    settings.regression.predictors = {8};
    // A missing part of a date is not filled in by a mean, so both settings give the same sample.
    // Unlike an empty time variable, it counts as an invalid time.
    for (const auto handling : {MissingData::casewise_deletion, MissingData::mean_substitution}) {
        settings.regression.missing_data = handling;
        const Sample sample = read();
        EXPECT_EQ(sample.valid(), 5);
        EXPECT_EQ(sample.invalid_times, 3);
        EXPECT_EQ(sample.time.maximum, 32);
    }
    start_listing();
    type(" ");
    srg_run_regression(settings);
    EXPECT_THAT(
        listing(),
        HasSubstr(" NOTE:      3 cases with invalid (e.g., zero) survival times were ignored"));
    EXPECT_EQ(row(24), "Estimation process converged.  NOTE: Some invalid (e.g., zero) survival");
}

TEST_F(RegressionData, TheCountBeforeWeightingIsOfTheCasesThatEnter) {
    load("40,0,1,1,2.5\n41,0,1,1,1.9\n42,0,,1,3\n43,7,1,1,3\n");
    // Without weighting there is no separate count to report.
    EXPECT_EQ(read().cases_before_weighting, std::nullopt);
    dat_weight() = {.on = true, .variable = WEIGHT};
    EXPECT_EQ(read().valid(), 12 + 3 + 1);
    // The 12 cases of the trial and the first two rows. The rows without X or with censoring code
    // 7 do not enter, whatever their weight.
    EXPECT_EQ(read().cases_before_weighting, 14);
}

TEST_F(RegressionData, StrataTakeTheListedCodesOnly) {
    load("40,0,1,2,1\n41,0,1,,1\n42,0,1,1.7,1\n");
    settings.regression.strata = {.on = true, .variable = GROUP, .codes = {1, -1}};
    // Six cases of the trial and the row with 1.7, which is cut to the code 1 and not rounded to
    // 2.
    EXPECT_EQ(read(1).valid(), 7);
    EXPECT_EQ(read(-1).valid(), 6);
    // Code 2 and the missing code stay out even when no single stratum is asked for.
    EXPECT_EQ(read().valid(), 13);
    settings.regression.strata.on = false;
    EXPECT_EQ(read().valid(), 15);
}

TEST_F(RegressionData, EachModelNamesItsOwnCaseLimit) {
    load("40,0,1,1,2988\n");
    dat_weight() = {.on = true, .variable = WEIGHT};
    // 12 + 2988 fills the sample exactly and is still accepted.
    EXPECT_EQ(read().valid(), 3000);

    settings.regression.model = RegressionModel::normal;
    type(" ");
    srg_run_regression(settings);
    EXPECT_THAT(row(24), HasSubstr("max no. cases=1500"));

    settings.regression.model = RegressionModel::cox;
    // The second set reaches 3000 with its first row. The row after it brings up the message
    // although its censoring code 7 would keep it out.
    for (const char* rows : {"40,0,1,1,1E9\n", "40,0,1,1,2988\n41,7,1,1,1\n"}) {
        load(rows);
        type(" ");
        srg_run_regression(settings);
        EXPECT_THAT(row(24), HasSubstr("max no. cases=3000"));
    }
}

TEST_F(RegressionData, AnInvalidTimeIsNoted) {
    // A time of 0 has no logarithm, which the lognormal model needs.
    load("0,0,1,1,1\n");
    settings.regression.model = RegressionModel::lognormal;
    type(" ");
    EXPECT_EQ(std::get<RegressionResult>(srg_run_regression(settings)).sample.valid(), 12);
    EXPECT_EQ(row(24), "Estimation process converged.  NOTE: Some invalid (e.g., zero) survival");
}

TEST_F(RegressionData, TheNormalFitNamesEachOfItsStagesWhileItRuns) {
    settings.regression.model = RegressionModel::normal;
    // Must come before the run: a stage is soon overwritten on the screen and can be found only in
    // the recorded frames.
    keep_every_frame();
    type(" ");
    ASSERT_TRUE(std::holds_alternative<RegressionResult>(srg_run_regression(settings)));
    for (const char* stage : {" Reading data file ... ", " Preparing data for analysis ... ",
                              "Computing Log-Likelihood ...", "Estimating null model ..."}) {
        EXPECT_TRUE(was_refreshed_with(stage)) << stage;
    }
}

TEST_F(RegressionData, TheCoxFitSaysThatItSortsTheCases) {
    keep_every_frame();
    type(" ");
    ASSERT_TRUE(std::holds_alternative<RegressionResult>(srg_run_regression(settings)));
    EXPECT_TRUE(was_refreshed_with(" Sorting ... "));
    EXPECT_THAT(row(24), testing::StartsWith("Estimation process converged"));
}

TEST_F(RegressionData, AFitAtItsLimitCanBeResumedOrGivenUpAndTheListingSaysSo) {
    settings.regression.model = RegressionModel::normal;
    settings.regression.options.max_iterations = 1;
    start_listing();
    // Declines the offer of more iterations, which turns the limit into a failure.
    type("n");
    EXPECT_EQ(std::get<Failure>(srg_run_regression(settings)).status,
              RegressionStatus::iteration_limit);
    EXPECT_THAT(row(24), HasSubstr("30 more iterations?  (y/n)"));
    EXPECT_THAT(listing(), HasSubstr(" Estimation stopped at the iteration limit, not converged; "
                                     "last iteration: 2\n"));

    // The fit now gets there, and the null model does whatever the limit.
    type("y ");
    EXPECT_TRUE(std::holds_alternative<RegressionResult>(srg_run_regression(settings)));
    EXPECT_THAT(row(24), HasSubstr("Estimation process converged"));

    // This model makes no offer to go on. Its listing ends with iteration 1, so the line with
    // iteration 2 from above cannot satisfy the check.
    settings.regression.model = RegressionModel::exponential;
    type(" ");
    srg_run_regression(settings);
    EXPECT_THAT(row(24), HasSubstr("too many iterations"));
    EXPECT_THAT(listing(), HasSubstr("not converged; last iteration: 1\n"));
}

// WEIGHT, unused as a weight here, is 2 in censored cases only. R's coxph(Surv(TIME, CENSORED ==
// 0) ~ X + WEIGHT, ties = "breslow") warns that its coefficient may be infinite (-21.0), and
// survreg gives it 20.9 in the exponential model.
TEST_F(RegressionData, AnEstimateThatGrowsWithoutBoundIsNamed) {
    // With no death at WEIGHT 2, the likelihood keeps rising as the coefficient moves away from 0,
    // downwards in the Cox model and upwards in the models of the time itself.
    load("40,1,3,1,2\n41,1,5,-1,2\n");
    settings.regression.predictors = {X, WEIGHT};
    for (const auto model : {RegressionModel::cox, RegressionModel::exponential,
                             RegressionModel::lognormal, RegressionModel::normal}) {
        settings.regression.model = model;
        type(" ");
        EXPECT_EQ(std::get<Failure>(srg_run_regression(settings)).status,
                  RegressionStatus::unbounded_estimate);
        EXPECT_THAT(row(24), HasSubstr(" The estimate of WEIGHT grows without bound (e.g., a "
                                       "group without deaths)."));
    }
}

TEST_F(RegressionData, AFailingStratumIsNamed) {
    // No case has the code 4, so that stratum has nothing to fit.
    settings.regression.strata = {.on = true, .variable = GROUP, .codes = {1, -1, 4}};
    type(" ");
    EXPECT_EQ(std::get<Failure>(srg_run_regression(settings)).stratum, 4);
    EXPECT_THAT(row(24), HasSubstr(" Not enough valid uncensored cases to perform analysis."));
    EXPECT_TRUE(was_shown("In stratum GROUP = 4; press any key to continue"));
}

TEST_F(RegressionData, BadStartValuesLeadBackToTheOptionsAndOtherFailuresToTheModel) {
    // The same predictor twice makes the covariance matrix singular once the start values are good
    // enough to get that far.
    settings.regression.predictors = {X, X};
    // The 99 is the bad start value. One script serves both runs, so a return to the wrong page
    // would leave keys over or send them astray.
    type("<enter>sny99<enter><enter><enter> <enter> <esc>");
    run_analysis(settings);
    EXPECT_TRUE(all_keys_used());
    EXPECT_TRUE(was_shown("try different start values."));
    EXPECT_TRUE(was_shown("Singular parameter covariance matrix"));
    EXPECT_THAT(row(2), HasSubstr("Regression Models"));
}

TEST_F(RegressionData, QuickGraphsDropNegativeTimesButNoOtherNegativeValues) {
    load("-4,0,-7,1,1\n40,2,1,1,1\n41,0,,1,1\n");
    // The 12 cases and the row at 41, whose missing X does not matter for times. The row with code
    // 2 is dropped in all three readings.
    EXPECT_THAT(read_plot_times(settings.times).value(), SizeIs(13));
    // Here the row at -4 enters with its X of -7, since the time is not plotted, and the row
    // without X drops out.
    EXPECT_THAT(read_plot_values(settings.times, X).value(),
                testing::AllOf(SizeIs(13), Contains(-7)));
    EXPECT_THAT(read_plot_pairs(settings.times, X, GROUP).value(), SizeIs(13));

    // With these codes a single row is left, the one coded 2.
    settings.times.codes = {.complete = 2, .censored = 3};
    type(" ");
    EXPECT_FALSE(read_plot_times(settings.times));
    EXPECT_TRUE(was_shown("Too few valid cases"));
}

TEST_F(RegressionData, QuickGraphsNameTheirCapacity) {
    // One case with a huge weight overfills the plots, which are cut short with a message and not
    // refused. A pair takes two values, so half as many fit.
    load("40,0,1,1,1E9\n");
    dat_weight() = {.on = true, .variable = WEIGHT};
    type("  ");
    EXPECT_THAT(read_plot_values(settings.times, X).value(), SizeIs(5000));
    EXPECT_THAT(read_plot_pairs(settings.times, X, GROUP).value(), SizeIs(2500));
    EXPECT_THAT(screens(),
                testing::ElementsAre(HasSubstr("first 5000 cases"), HasSubstr("first 2500 cases")));
}

}  // namespace
}  // namespace zem::regression
