/*
 * Checks which cases of a data file reach each survival analysis and which data are refused. Most
 * tests load a small file, set the variables, the weight or the case selection, and then either
 * read the sample directly or run the screens on typed keys and look for a message. Typed life
 * tables take a stricter path than raw times: a bad raw case is passed over, whereas a bad row
 * refuses the whole table. Weight, selection and current file are reached through global
 * accessors, so they have to be set before the reading starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/selection/condition.hpp"
#include "modules/survival/data/samples.hpp"
#include "modules/survival/life_table/data/life_table_pass.hpp"
#include "modules/survival/stats/product_limit.hpp"
#include "tests/support/survival_samples.hpp"
#include "tests/support/survival_screen.hpp"

namespace zem::survival {
namespace {

using testing::ElementsAre;

// Adds the direct way to the data: times_for() calls the reading functions without going through
// the screens, while expect_refusal() goes through them.
class SurvivalPass : public SurvivalScreen {
protected:
    /// The times that the analysis reads.
    std::vector<double> times_for(Analysis analysis) {
        // The analysis picks the reading function, and those without groups share the
        // product-limit one. The result stays in the member sample, so that a test can look at the
        // marks of censoring afterwards. value() throws when the data are refused.
        settings.analysis = analysis;
        sample = analysis == Analysis::several_groups ? sur_read_several_groups(settings).value()
                 : analysis == Analysis::two_samples
                     ? sur_read_two_samples(settings).value()
                     : sur_read_product_limit_data(settings).value();
        return column(sample.observations, &Observation::time);
    }

    // Looks at the last screen but one, so a message from earlier in the run does not count. With
    // fewer than two screens the unsigned index wraps round and at() throws.
    void expect_refusal(Analysis analysis, std::string_view message) {
        run(analysis, "<enter> <esc>");
        const std::vector<std::string> shown = screens();
        EXPECT_THAT(shown.at(shown.size() - 2), testing::HasSubstr(std::string(message)));
    }

    void load_table(std::string_view rows, std::int64_t entering) {
        // The variables are numbered from 1 in the order of this header, so each row has to give
        // lower limit, withdrawals and deaths. The assignment below replaces all life table
        // settings, including any interval rule set before.
        load("LOWER,OUT,DYING\n" + std::string(rows));
        settings.life_table = {.input = InputKind::table,
                               .table_variables = TableVariables{1, 2, 3},
                               .entering = entering};
    }

    Sample sample;
};

TEST_F(SurvivalPass, EachAnalysisTakesItsLimitAndRefusesOneCaseMore) {
    const struct {
        Analysis analysis;
        int limit;
        const char* message;
    } limits[] = {
        {Analysis::life_tables, 8000, "max no. cases=8000."},
        {Analysis::product_limit, 2500, "max no. cases=2500."},
        {Analysis::several_groups, 5000, "max is 5000."},
        {Analysis::two_samples, 250, "use option m from main menu"},
    };
    // Each limit is tried from both sides: exactly the limit must run and show its count, and one
    // case more must bring the message.
    for (const auto& [analysis, limit, message] : limits) {
        load_cases(limit);
        // "x" dismisses a warning about the fits, and means nothing to a menu.
        run(analysis, "<enter>x<esc><esc>");
        EXPECT_TRUE(was_shown(" " + std::to_string(limit) + " ")) << limit;
        EXPECT_FALSE(was_shown(message));

        load_cases(limit + 1);
        expect_refusal(analysis, message);
    }
}

TEST_F(SurvivalPass, RefusesTooFewObservations) {
    load_cases(2);
    expect_refusal(Analysis::product_limit, " Less than two valid cases.");
    load_cases(3);
    expect_refusal(Analysis::product_limit, " Less than 4 uncensored cases; cannot reliably");
    expect_refusal(Analysis::life_tables, " Less than 4 uncensored cases; cannot compute");
    load_cases(5);
    expect_refusal(Analysis::several_groups, " At least one sample (group) with < 3 uncensored");
    expect_refusal(Analysis::two_samples, " Less than 3 uncensored cases");
}

TEST_F(SurvivalPass, ABreakGivesNoResults) {
    load_cases(9);
    // The break is waiting before the reading begins. The reader must then return nothing, not a
    // sample of the cases it had read so far.
    terminal.plant_key(Key::ctrl_c);
    type("y ");
    EXPECT_FALSE(sur_read_product_limit_data(settings));
    EXPECT_TRUE(was_shown("reading of data interrupted by user"));
}

TEST_F(SurvivalPass, AReadErrorIsNoBreak) {
    load_cases(9);
    // Cutting off the last four bytes leaves a file that opens but cannot be read to its end.
    std::filesystem::resize_file("DATA.ZEM", std::filesystem::file_size("DATA.ZEM") - 4);
    type(" ");
    EXPECT_FALSE(sur_read_product_limit_data(settings));
    EXPECT_TRUE(was_shown("Internal read error"));
    EXPECT_FALSE(was_shown("interrupted by user"));
    // A single key was typed, for the error message; the check makes sure that it was taken.
    EXPECT_TRUE(all_keys_used());
}

TEST_F(SurvivalPass, PassesOverInvalidCasesAndOnlySeveralGroupsWantExactCodes) {
    load(
        "TIME,CENS,GROUP\n0,0,1\n1,0,1\n2,0,1\n3,0,2\n4,0,2\n5,0,2\n"
        "6,1.7,1\n7,0,2.5\n8,0,3\n9,2,1\n10,,1\n11,1e20,1\n-1,0,1\n,0,1\n1e16,0,1\n");
    // Left out are a censoring code of 2, an absent or huge one, and times that are negative,
    // absent or as large as 1e16. The group plays no part here, so the case at 8 with group 3
    // stays.
    EXPECT_THAT(times_for(Analysis::product_limit), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    // Group 2.5 is cut to 2 and keeps the case at 7, while group 3 is neither of the two codes and
    // loses the case at 8.
    EXPECT_THAT(times_for(Analysis::two_samples), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // The censoring code 1.7 is cut to 1, the code for censored. The sample is still the one read
    // for two samples.
    EXPECT_TRUE(sample.observations[6].censored);
    // Several groups compare the codes exactly, so both 1.7 and 2.5 lose their cases.
    EXPECT_THAT(times_for(Analysis::several_groups), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(SurvivalPass, DatesGiveDays) {
    load(
        "M1,D1,Y1,M2,D2,Y2,CENS\n1,15,85,3,1,1986,0\n2,28,1988,3,1,88,0\n"
        // A year 0 is 1900: 90 years with 22 leap days.
        "3,1,88,2,28,88,0\n1,1,0,1,1,90,0\n1,,90,1,1,91,0\n5,5,90,5,5,90,0\n12,31,99,1,1,2000,0\n"
        // Dates that never were leave the case out, however close together they are.
        "13,1,90,13,1,90,0\n0,1,90,1,1,90,0\n2,30,90,3,1,90,0\n1,32,90,2,1,90,0\n"
        "2,29,89,3,1,89,0\n2,29,88,3,1,88,1\n");
    settings.times = {.variables = {1, 2, 3, 4, 5, 6}, .censoring_variable = 7};
    // From January 15, 1985 to March 1, 1986 are 365 + 45 = 410 days. February 28 to March 1 is 2
    // days in the leap year 1988. The third row ends before it begins and the fifth lacks a day,
    // so neither appears, while equal dates give a valid 0.
    EXPECT_THAT(times_for(Analysis::product_limit), ElementsAre(410, 2, 32872, 0, 1, 1));
    EXPECT_THAT(column(sample.observations, &Observation::censored),
                ElementsAre(false, false, false, false, false, true));
}

TEST_F(SurvivalPass, WeightsMakeCopiesThatCountTowardsTheLimit) {
    load("TIME,CENS,W,HUGE\n1,0,1.9,1\n2,0,2.5,1e9\n3,1,2,1\n4,0,0,1\n");
    dat_weight() = {.on = true, .variable = 3};
    // The copies follow the running total of the weights cut to whole numbers: 1.9, 4.4, 6.4 and
    // 6.4 give 1, 4, 6 and 6, which is 1, 3, 2 and no copies. Cutting each weight by itself would
    // give 1, 2 and 2.
    EXPECT_THAT(times_for(Analysis::product_limit), ElementsAre(1, 2, 2, 2, 3, 3));
    run(Analysis::product_limit, "<enter><esc><esc>");
    // The case with weight 0 is missing from the count before weighting too.
    EXPECT_TRUE(was_shown("observations: 6           (before weighting:     3)"));

    // Only four cases, but the second weighs 1e9: the limit has to apply to the copies.
    dat_weight().variable = 4;
    expect_refusal(Analysis::product_limit, "max no. cases=2500.");
}

TEST_F(SurvivalPass, ASelectionOnAVariableWithMissingValuesTakesOnlyTheCasesThatHaveOne) {
    // survival::lung: sum(lung$wt.loss < 5, na.rm = TRUE) is 91, and
    // summary(survfit(Surv(time, status) ~ 1, subset(lung, wt.loss < 5)), times = 364) gives
    // survival 0.4805984906, standard error 0.06079845319.
    test::write_data_set("DATA.ZEM", "survival/lung_all");
    test::load_data_file("DATA.ZEM");
    // A selection needs both its compiled condition and the session state switched on below.
    dat_selection() = {.text = "V10<5",
                       .include = true,
                       .compiled = std::get<CompiledCondition>(
                           dat_compile_condition("V10<5", dat_current_file().description()))};
    con_session().selection_state = SelectionState::on;
    // The codes run the other way from the usual: 2 marks a complete time and 1 a censored one.
    settings.times = {.variables = {2}, .censoring_variable = 3, .codes = {2, 1}};

    EXPECT_EQ(times_for(Analysis::product_limit).size(), 91U);
    const ProductLimit estimate = sur_compute_product_limit(sample.observations);
    // The estimate at 364 is that of the last step not after 364, the one before the step found
    // here. The assertion below is needed because nothing precedes the first step.
    const auto after_364 =
        std::ranges::find_if(estimate.steps, [](auto& step) { return step.time > 364; });
    ASSERT_NE(after_364, estimate.steps.begin());
    EXPECT_NEAR(std::prev(after_364)->survival, 0.4805984906, 1e-7);
    EXPECT_NEAR(std::prev(after_364)->standard_error, 0.06079845319, 1e-7);
}

TEST_F(SurvivalPass, ProductLimitObeysTheCaseSelection) {
    load_cases(9);
    dat_selection() = {.text = "V1>5",
                       .include = true,
                       .compiled = std::get<CompiledCondition>(
                           dat_compile_condition("V1>5", dat_current_file().description()))};
    con_session().selection_state = SelectionState::on;
    run(Analysis::product_limit, "<enter><esc><esc>");
    EXPECT_TRUE(was_shown("valid observations: 4 "));

    // The selection stays in force over the newly loaded file and leaves fewer than two of its
    // cases.
    load_cases(5);
    expect_refusal(Analysis::product_limit, " Less than two valid cases.");
}

TEST_F(SurvivalPass, AWidthThatDoesNotSuitGivesWayToTheNumberOfIntervals) {
    load_cases(100);
    // A width of 40 for times up to 100 gives 2.5, rounded to 3, plus one: four intervals, one too
    // few. The count of 5 takes over with a width of 100 / 4 = 25.
    settings.life_table = {
        .interval_rule = IntervalRule::width, .interval_count = 5, .interval_width = 40};
    type("xx");
    const auto result = sur_run_life_table(settings.times, settings.life_table);
    EXPECT_TRUE(was_shown(" Invalid number of intervals; step adjusted."));
    // The run changes the settings it was given, so the rule stays on the count afterwards.
    EXPECT_EQ(settings.life_table.interval_rule, IntervalRule::count);
    EXPECT_THAT(column(result.value().table.intervals, &LifeTableInterval::lower_limit),
                ElementsAre(0, 25, 50, 75, 100));
}

TEST_F(SurvivalPass, ATableKeepsLargeWithdrawals) {
    load_table("20,5,100\n10,40000,200\n0,0,300\n", 50000);
    type("x");
    const auto result = sur_run_life_table(settings.times, settings.life_table);
    EXPECT_THAT(column(result.value().table.intervals, &LifeTableInterval::entering),
                ElementsAre(50000, 49700, 9500));
    // Whoever is not withdrawn counts as complete, also those still left after the last row: 50000
    // - 40005 = 9995, of whom 600 die in the rows.
    EXPECT_EQ(result->counts, (CensoringCounts{.complete = 9995, .censored = 40005}));
}

TEST_F(SurvivalPass, RefusesImpossibleTables) {
    std::string many_rows;
    for (int i = 0; i < 31; ++i) {
        many_rows += std::to_string(i) + ",0,1\n";
    }
    // Each table is typed with 100 entering. The first has one row over the maximum. The last but
    // one repeats a lower limit, and in the last 50 + 49 leave an interval that only 98 enter.
    const std::pair<std::string, const char*> tables[] = {
        {many_rows, " Too many intervals; max=30."},
        {"0,0,1\n1,0,1\n", " Too few intervals; min=3."},
        {"0,0,1\n1,1e9,1\n2,0,1\n3,0,1\n", " Too many observations; max=32000."},
        // Every row is a row of the table: one passed over would shift the rest.
        {"0,0,20\n1,5,\n2,0,10\n3,10,0\n", " Case 2 has no count in V3 DYING; a typed table"},
        {"0,0,20\n1,5,-3\n2,0,10\n", " Case 2 has no count in V3 DYING; a typed table"},
        {"0,-1,20\n1,5,3\n2,0,10\n", " Case 1 has no count in V2 OUT; a typed table"},
        {"0,0,20\n,5,3\n2,0,10\n", " Case 2 has no count in V1 LOWER; a typed table"},
        {"0,0,20\n1,1e30,3\n2,0,10\n", " Case 2 has no count in V2 OUT; a typed table"},
        {"0,0,1\n1,0,1\n1,0,1\n", " Number of intervals less or equal zero."},
        {"0,0,1\n1,0,1\n2,50,49\n", " Encountered an interval with <= 0 cases alive."},
    };
    for (const auto& [rows, message] : tables) {
        load_table(rows, 100);
        expect_refusal(Analysis::life_tables, message);
    }
}

// A selection that leaves out a row refuses the table; a weight, which the table does not use,
// leaves no row out.
TEST_F(SurvivalPass, ATableTakesEveryCaseAndNoWeight) {
    load("LOWER,OUT,DYING,W\n0,0,20,1\n1,5,20.5,0\n2,0,10,\n3,10,0,1\n4,5,5,1\n");
    settings.life_table = {
        .input = InputKind::table, .table_variables = TableVariables{1, 2, 3}, .entering = 80};
    dat_weight() = {.on = true, .variable = 4};
    type("x");
    const auto result = sur_run_life_table(settings.times, settings.life_table);
    // The rows with weight 0 and with no weight both take part, and the fraction of 20.5 is kept:
    // 60 - 5 - 20.5 = 34.5.
    EXPECT_THAT(column(result.value().table.intervals, &LifeTableInterval::entering),
                ElementsAre(80, 60, 34.5, 24.5, 14.5));
    EXPECT_THAT(column(result->table.intervals, &LifeTableInterval::dying),
                ElementsAre(20, 20.5, 10, 0, 5));

    // The weight goes off first, so the refusal can come from the selection alone. Case 4 has
    // exactly 10 withdrawals and fails V2<10.
    dat_weight() = {};
    dat_selection() = {.text = "V2<10",
                       .include = true,
                       .compiled = std::get<CompiledCondition>(
                           dat_compile_condition("V2<10", dat_current_file().description()))};
    con_session().selection_state = SelectionState::on;
    expect_refusal(Analysis::life_tables,
                   " The case selection leaves out case 4; a typed table needs every case.");
}

}  // namespace
}  // namespace zem::survival
