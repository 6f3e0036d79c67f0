/*
 * Checks what is shown and printed once a regression has been set up or fitted: the specification,
 * the summary, the parameters and the graphs. Most tests fit the small trial, then change the
 * result by hand to reach a limit that the trial itself does not, and drive the results menu with
 * queued keys. The output is read back from the screen rows, the listing or the recorded frames. A
 * last test looks at the scale of a curve without the fixture.
 */
#include <gmock/gmock.h>

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/output/listing/output_control.hpp"
#include "modules/survival_regression/data/regression_run.hpp"
#include "modules/survival_regression/results/model_graphs.hpp"
#include "modules/survival_regression/results/regression_results.hpp"
#include "modules/survival_regression/results/specification_block.hpp"
#include "trial.hpp"

namespace zem::regression {
namespace {

using testing::HasSubstr;

class RegressionResults : public TrialTest {
protected:
    RegressionResult estimate() {
        // The blank answers the message that ends the fit. If the fit fails, std::get throws and
        // the test ends there.
        type(" ");
        return std::get<RegressionResult>(srg_run_regression(settings));
    }

    void show(const RegressionResult& result, const std::string& keys) {
        // The added escape leaves the results menu, without which the call would go on asking for
        // keys. Keys left over mean that the menu took another path than the test expects.
        type(keys + "<esc>");
        srg_show_regression_results(result, settings);
        EXPECT_TRUE(all_keys_used());
    }
};

TEST_F(RegressionResults, TheSpecificationListsVariablesStrataAndWeight) {
    settings.regression.strata = {.on = true, .variable = GROUP, .codes = {1, -1}};
    dat_weight() = {.on = true, .variable = WEIGHT};
    start_listing();
    out_control().report_style = ReportStyle::brief;
    srg_print_specification(settings);
    EXPECT_THAT(listing(), testing::Not(HasSubstr("data file")));

    out_control().report_style = ReportStyle::short_form;
    srg_print_specification(settings);
    // The variables are listed by their role, predictors first, and not by their number in the
    // file.
    EXPECT_THAT(listing(), testing::ContainsRegex("3 X .* 1 TIME .* 2 CENSORED .* 4 GROUP "));
    EXPECT_THAT(listing(),
                HasSubstr("Independent variable list: X\n\n"
                          "Variable with survival times: TIME\n\n"
                          "Variable with censoring indicator: CENSORED\n"
                          " Codes:    0  (complete observations)\n"
                          "           1  (censored observations)\n\n"
                          "Stratified analysis by variable: GROUP                 2 Groups\n"
                          " Codes:    1            -1\n\n"
                          "OPTIONS:\n\n"
                          "Cases WEIGHT\n"));
}

TEST_F(RegressionResults, TheSpecificationNamesASelectionAndWhereItCameFrom) {
    // The text alone selects nothing; the compiled form goes with it. std::get throws if the
    // condition does not compile.
    const auto compiled = dat_compile_condition("V3>0", dat_current_file().description());
    dat_selection() = {.text = "V3>0",
                       .include = true,
                       .changed = true,
                       .compiled = std::get<CompiledCondition>(compiled)};
    con_session().selection_state = SelectionState::on;
    // The name is set from the start, but a changed condition no longer matches its file, so the
    // first listing leaves it out.
    con_session().selection_file_name = "HIGH.SEL";
    start_listing();
    srg_print_specification(settings);
    EXPECT_THAT(
        listing(),
        HasSubstr("OPTIONS:\n\ncurrent case selection condition is:\nINCLUDE if:\n  V3>0\n"));

    // Sets both to false: the condition is again the one from the file, and it now excludes cases.
    dat_selection().changed = dat_selection().include = false;
    srg_print_specification(settings);
    EXPECT_THAT(listing(), HasSubstr("read from file:  HIGH.SEL\nEXCLUDE if:\n"));
}

TEST_F(RegressionResults, TheSummaryIsPrintedOnceAndHasNoTestWithoutAGain) {
    RegressionResult result = estimate();
    // Equal likelihoods mean a gain of 0, for which dashes take the place of the statistic and its
    // probability.
    result.null_log_likelihood = result.fit.log_likelihood;
    start_listing();
    keep_every_frame();
    show(result, "m<f8><esc>s");
    EXPECT_TRUE(was_refreshed_with(" Printing ... "));
    EXPECT_THAT(row(15), HasSubstr("final solution):   ----    df= 1      p=  ----"));
    const std::string text = listing();
    // 10 of the 12 cases of the trial.
    EXPECT_THAT(text, HasSubstr("uncensored:    10 ( 83.33%)"));
    EXPECT_THAT(text, HasSubstr("(all beta's=0):   ----"));
    // The first and the last occurrence are the same, so the summary is in the listing once
    // although the keys visit more than one item.
    EXPECT_EQ(text.find("Regression Results"), text.rfind("Regression Results"));
}

TEST_F(RegressionResults, LogLikelihoodsHaveEightSignificantPlacesAndEachItemSaysItIsBusy) {
    RegressionResult result = estimate();
    result.fit.log_likelihood = -1234.56789012;
    result.null_log_likelihood = -1234.6;
    start_listing();
    keep_every_frame();
    show(result, "p<esc>");
    // Eight significant places leave four decimals here, and the shorter figure below is filled up
    // with zeros to match.
    EXPECT_THAT(row(13), HasSubstr("final solution: -1234.5679"));
    EXPECT_THAT(row(14), HasSubstr("=0): -1234.6000"));
    EXPECT_THAT(listing(), HasSubstr("final solution: -1234.5679\n"));
    // Nothing of the longer prompt is left behind the note.
    EXPECT_TRUE(was_refreshed_with(" Preparing output, wait... " + std::string(40, ' ')));
}

TEST_F(RegressionResults, TheUsersCurveOffersTheMeansAndTakesAnyValues) {
    RegressionResult result = estimate();
    // With a coefficient of 1 the value 100 typed below gives a large exponent, but exp(100) is
    // about 2.7e43 and fits a double easily.
    result.fit.parameters = {1};
    show(result, "3ny100<enter><enter>  ");
    // The mean of X, offered as the value to start from.
    EXPECT_TRUE(was_shown("4.16667"));
    EXPECT_FALSE(was_shown("lead to numeric overflow"));
    EXPECT_TRUE(was_shown("Vellichart not loaded"));  // the curve went to the graph programs
}

TEST_F(RegressionResults, GraphsRefuseTooMuchAndTooLittle) {
    settings.regression.model = RegressionModel::exponential;
    RegressionResult result = estimate();
    for (Observation& observation : result.sample.cases) {
        // Times of 0 leave the graph without usable values, although the number of cases is
        // unchanged.
        observation.time = 0;
    }
    show(result, "3");
    EXPECT_THAT(row(24), HasSubstr("Less than 3 valid values"));

    // Padded with copies of the first case. 4001 cases are refused, while the 3910 of the next
    // test are still taken.
    result.sample.cases.resize(4001, result.sample.cases.front());
    show(result, "1");
    EXPECT_THAT(row(24), HasSubstr("Data set too large to graph"));
}

TEST_F(RegressionResults, AResidualPlotTellsItsStagesAndHowManyPointsItTakes) {
    settings.regression.model = RegressionModel::exponential;
    RegressionResult result = estimate();
    // The trial has 2 censored cases and the copies are deaths, so 3910 - 2 = 3908, which is 10
    // more than the plot takes.
    result.sample.cases.resize(3910, result.sample.cases.front());  // 3908 deaths
    keep_every_frame();
    show(result, "2   ");
    EXPECT_TRUE(was_shown(" Only the first  3898will be plotted "));
    for (const char* stage :
         {" Reading data file ... ", " Preparing data ... ", " Preparing graph ... "}) {
        EXPECT_TRUE(was_refreshed_with(stage)) << stage;
    }
    // Has to come before the next graph, which does sort and adds its frames to the same record.
    EXPECT_FALSE(was_refreshed_with(" Sorting"));
    show(result, "1   ");
    EXPECT_TRUE(was_refreshed_with(" Sorting; please wait..."));
}

TEST(ResultCurve, RisesFromZeroInFewStepsHoweverFlat) {
    // The points differ by 0.0001. A step chosen for that spread would need about 10000 steps to
    // come up from 0, so the step must follow from the whole axis.
    const AxisScale y =
        srg_plot_result_curve({.points = {{1, 0.9999}, {2, 0.9998}}}).y_axis.scale.value();
    EXPECT_EQ(y.minimum, 0);
    EXPECT_GE(y.maximum, 0.9999);
    EXPECT_LE(y.maximum / y.step, 15);
}

}  // namespace
}  // namespace zem::regression
