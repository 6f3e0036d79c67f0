/*
 * Checks the stepwise selection of variables and the tables and group distances derived from its
 * model. A StepwiseRun is advanced one step at a time, mostly through Sample::run, and then asked
 * for its steps, its last step, its failure and its model. Expected values come from R for the
 * real samples and from the lambdas of factorial() for the constructed ones. Further tests cover
 * rounding, ties, step limits, empty models and the reasons for stopping.
 */
#include "modules/discriminant/stats/stepwise.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "modules/discriminant/stats/group_distances.hpp"
#include "modules/discriminant/stats/variable_tables.hpp"
#include "samples.hpp"

namespace zem::discriminant {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pointwise;

const StepwiseOptions FORWARD{.method = Method::forward};
const StepwiseOptions BACKWARD{.method = Method::backward, .f_to_enter = 11, .f_to_remove = 10};

VariableRow entered_row(const Model& model, int variable) {
    // Rows follow the order of the entered variables, so the variable number must first be turned
    // into a position.
    return variables_in_model(model).rows.at(position(model, variable));
}

std::vector<double> f_values(std::span<const Step> steps) {
    std::vector<double> values;
    for (const Step& step : steps) {
        values.push_back(step.test.f);
    }
    return values;
}

// R: manova, lm, mahalanobis.
TEST(Stepwise, StandardMethodMatchesR) {
    const Sample sample = crabs();
    const StepwiseRun run = sample.run({.tolerance = 0.001});
    const Model& model = run.model();
    ASSERT_EQ(run.failure(), std::nullopt);
    EXPECT_THAT(model.in_model(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_NEAR(model.wilks_lambda(), 0.02369474, 1e-8);
    EXPECT_NEAR(model.approximate_f().value().f, 101.8244, 1e-4);
    EXPECT_NEAR(entered_row(model, sample.variable("RW")).f.value(), 122.0483, 1e-4);
    EXPECT_NEAR(entered_row(model, sample.variable("CL")).tolerance, 0.002709725, 1e-9);

    const GroupDistances distances = group_distances(model);
    EXPECT_NEAR(distances.pairs[0][1].squared_distance, 27.0571, 1e-4);
    EXPECT_NEAR(distances.pairs[0][2].f.value(), 49.3386, 1e-4);
    // With 200 cases, 4 groups and 5 variables the second df is 200 - 4 - 5 + 1 = 192.
    EXPECT_THAT(distances.df, FieldsAre(5, 192));
    // The diagonal compares a group with itself: the distance is 0 and there is no F or p.
    EXPECT_THAT(distances.pairs[1][1], FieldsAre(0, std::nullopt, std::nullopt));
}

// R: lm, anova, manova.
TEST(Stepwise, ForwardMethodMatchesR) {
    const Sample sample = mtcars();
    const StepwiseRun run = sample.run(FORWARD);
    const Model& model = run.model();
    ASSERT_EQ(sample.steps(run), "+DISP +QSEC +MPG +DRAT +HP");
    EXPECT_THAT(f_values(run.summary()),
                Pointwise(DoubleNear(1e-5), {74.83028, 5.322642, 3.984649, 2.698898, 1.347196}));
    EXPECT_NEAR(model.wilks_lambda(), 0.06787816, 1e-8);
    EXPECT_NEAR(model.approximate_f().value().f, 14.19133, 1e-5);
    EXPECT_NEAR(entered_row(model, sample.variable("DISP")).f.value(), 7.290153, 1e-6);
    EXPECT_NEAR(entered_row(model, sample.variable("HP")).tolerance, 0.5708706, 1e-7);

    const VariableTable outside = variables_not_in_model(model);
    EXPECT_NEAR(outside.rows.at(0).f.value(), 0.6160276, 1e-7);
    // For 32 cases, 3 groups and 5 entered variables, a sixth would be tested with 32 - 3 - 5 = 24
    // df. HP was the fifth to enter, with four in the model, hence 25 below.
    EXPECT_THAT(outside.df, FieldsAre(2, 24));

    // The last step is HP's, not the refusal of WT. With 2 df, p = (1 + 2 F / df2)^(-df2 / 2).
    const Step last = run.last_step().value();
    EXPECT_EQ(last.variable, sample.variable("HP"));
    EXPECT_THAT(last.test.df, FieldsAre(2, 25));
    EXPECT_NEAR(last.test.p.value(), std::pow(1 + 2 * 1.347196 / 25, -12.5), 1e-6);
}

// R: lm, anova, manova.
TEST(Stepwise, BackwardMethodMatchesR) {
    const Sample sample = pima();
    const StepwiseRun run = sample.run(BACKWARD);
    const Model& model = run.model();
    // The summary begins with the first removal; the seven entries that fill the model beforehand
    // are not part of it.
    ASSERT_EQ(sample.steps(run), "-SKIN -BP -AGE -PED -NPREG");
    EXPECT_THAT(f_values(run.summary().subspan(1)),
                Pointwise(DoubleNear(1e-6), {0.1614786, 0.1934875, 6.784491, 9.634814}));
    EXPECT_THAT(run.last_step().value().test.df, FieldsAre(1, 296));
    EXPECT_NEAR(model.wilks_lambda(), 0.731019, 1e-6);
    EXPECT_NEAR(model.approximate_f().value().f, 54.64109, 1e-5);
    EXPECT_NEAR(entered_row(model, sample.variable("GLU")).f.value(), 75.83924, 1e-5);
    // Between two groups, the F of their distance is the exact F of Wilks' lambda.
    EXPECT_NEAR(group_distances(model).pairs[0][1].f.value(), 54.64109, 1e-5);
}

// R: Hotelling's F with the pooled covariance matrix.
TEST(GroupDistances, AllowForUnequalSizes) {
    const GroupDistances distances = group_distances(mtcars().run({}).model());
    EXPECT_NEAR(distances.pairs[0][1].f.value(), 5.930848, 1e-6);
    // Read from below the diagonal, while the line above reads from above it: both halves of the
    // table must be filled.
    EXPECT_NEAR(distances.pairs[2][1].f.value(), 11.61198, 1e-5);
}

TEST(Stepwise, ForwardRemovesAVariableThatLaterOnesMakeRedundant) {
    const Sample sample = factorial();
    const StepwiseRun run = sample.run({.method = Method::forward, .f_to_remove = 0.5});
    ASSERT_EQ(sample.steps(run), "+SUM +A +B -SUM");
    // 1 / lambda grows from 1 to 34/9, 4.05 and 4.25 as SUM, A and B enter. Each F is the
    // remaining df times the relative growth, as in 28 * (4.25 / 4.05 - 1) = 1.38 for B. Once A
    // and B are in, SUM adds nothing, so its F to remove is 0, below the limit of 0.5.
    EXPECT_THAT(f_values(run.summary()),
                Pointwise(DoubleNear(1e-9),
                          {30 * 25.0 / 9, 29 * (4.05 * 9 / 34 - 1), 28 * (4.25 / 4.05 - 1), 0.0}));
    EXPECT_EQ(run.summary().back().variables_in, 2);
    EXPECT_NEAR(run.summary()[1].wilks_lambda, 1 / 4.05, 1e-12);

    const VariableRow a = entered_row(run.model(), 0);
    // Without A just B remains, with D^2 = 4 and lambda 1 / (1 + 4 / 4) = 1/2. The partial lambda
    // is the ratio of the lambdas with and without A.
    EXPECT_NEAR(a.wilks_lambda.value(), 1 / 2.0, 1e-12);
    EXPECT_NEAR(a.partial_lambda.value(), 2 / 4.25, 1e-12);
    // SUM is in row 1, behind NOISE, although its variable number is lower: rows of this table
    // cannot be looked up by variable order. A and B account for 2 of its error variance of 2.25.
    const VariableRow sum = variables_not_in_model(run.model()).rows.at(1);
    EXPECT_NEAR(sum.wilks_lambda.value(), 1 / 4.25, 1e-12);
    EXPECT_NEAR(sum.r_squared(), 2 / 2.25, 1e-12);

    // With the default F to remove, an F of 0 does not drive SUM out again.
    EXPECT_EQ(sample.steps(sample.run(FORWARD)), "+SUM +A +B");
}

TEST(Stepwise, StandardEntersVariablesThatAddNothingWhateverTheRounding) {
    for (const double unit : {1.0, 0.1, 0.3, 0.7, 1.1, 1.7, 13.0}) {
        Sample sample = factorial();
        for (SampleCase& each : sample.cases) {
            // Mixes A and B into NOISE so that it separates the groups no further once they are
            // in. Its F to enter is 0 in theory and may come out slightly off either way,
            // depending on the unit, but the standard method must enter it regardless.
            each.values[3] = (each.values[3] + each.values[0] + each.values[1] / 3) * unit;
        }
        EXPECT_EQ(sample.run({}).model().size(), 4) << unit;
    }
}

TEST(Stepwise, TiesGoToTheLaterVariableOnlyWhenForced) {
    const Sample sample{
        .groups = 2,
        .names = {"X", "Y"},
        .cases = {{0, {0, 0}}, {0, {2, 0}}, {0, {0, 2}}, {0, {2, 2}}, {1, {4, 4}}, {1, {8, 8}}}};
    GroupStatistics data = sample.statistics();
    data.within_sscp(1, 1) = data.within_sscp(0, 0);  // the order of summation may differ
    // Forward selection keeps the first of two equal variables, X, while the standard method,
    // which enters everything, starts with the last, Y.
    EXPECT_EQ(StepwiseRun(data, FORWARD).advance().value().variable, 0);
    EXPECT_EQ(StepwiseRun(data, {}).advance().value().variable, 1);
}

TEST(Stepwise, BackwardPausesAtStepZeroWithTheFullModel) {
    StepwiseRun run(factorial().statistics(), BACKWARD);
    for (int entered = 0; entered < 4; ++entered) {
        ASSERT_TRUE(run.filling_model());
        EXPECT_EQ(run.advance().value().action, StepAction::enter);
    }
    // The run stops between filling and removing so that step 0 can be shown. The four entries
    // leave no last step, and the first removal is number 1.
    EXPECT_FALSE(run.filling_model() || run.finished() || run.last_step());
    EXPECT_THAT(run.model().in_model(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(run.advance().value().number, 1);
}

TEST(Stepwise, HonoursTheStepLimitAndDeselectedVariables) {
    const Sample cars = mtcars();
    EXPECT_EQ(cars.steps(cars.run({.method = Method::forward, .steps = 2})), "+DISP +QSEC");
    // The standard method ignores the step limit and enters all six variables. In a backward run
    // the limit counts removals, not the entries that fill the model.
    EXPECT_EQ(cars.run({.steps = 2}).model().size(), 6);

    const Sample women = pima();
    StepwiseOptions two_removals = BACKWARD;
    two_removals.steps = 2;
    EXPECT_EQ(women.steps(women.run(two_removals)), "-SKIN -BP");

    const StepwiseRun run = cars.run({.left_out = {1, 4}});
    EXPECT_THAT(run.model().in_model(), ElementsAre(0, 2, 3, 5));
    // Variables left out by the user are still listed among those not in the model.
    EXPECT_EQ(variables_not_in_model(run.model()).rows.size(), 2U);
}

TEST(Stepwise, MayEndWithAnEmptyModel) {
    // The best first F is 74.83, for DISP, so a limit of 100 lets nothing in. That is a normal end
    // without a failure, and the empty model has no F.
    const StepwiseRun forward = mtcars().run({.method = Method::forward, .f_to_enter = 100});
    EXPECT_FALSE(forward.failure() || forward.last_step() || forward.model().approximate_f());

    const StepwiseRun backward =
        mtcars().run({.method = Method::backward, .f_to_enter = 101, .f_to_remove = 100});
    // All six variables are removed, one per step, and the lambda of an empty model is 1.
    EXPECT_EQ(backward.step_number(), 6);
    EXPECT_EQ(backward.last_step().value().wilks_lambda, 1.0);
}

TEST(Stepwise, ReportsWhyItCannotGoOn) {
    EXPECT_EQ(crabs().run({}).failure(), StepFailure::below_tolerance);

    const Sample tiny{
        .groups = 2, .names = {"X"}, .cases = {{0, {0}}, {0, {1e-8}}, {1, {2e-8}}, {1, {3e-8}}}};
    EXPECT_EQ(tiny.run({}).failure(), StepFailure::ill_conditioned);

    const Sample single{.groups = 1, .names = {"X"}, .cases = {{0, {0}}, {0, {1}}}};
    EXPECT_EQ(single.run({}).failure(), StepFailure::single_group);
}

TEST(Stepwise, BackwardGoesOnToRemoveWhenADuplicateCannotBeEntered) {
    Sample sample = factorial();
    for (SampleCase& each : sample.cases) {
        each.values[2] = each.values[0];
    }
    GroupStatistics data = sample.statistics();
    // Whole numbers make the duplicate's residual exactly 0.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j <= i; ++j) {
            data.within_sscp(i, j) = std::round(data.within_sscp(i, j));
            data.between_sscp(i, j) = std::round(data.between_sscp(i, j));
        }
    }
    // Advanced by hand because Sample::run would compute the statistics afresh and lose the
    // rounding above.
    StepwiseRun run(data, BACKWARD);
    while (!run.finished()) {
        run.advance();
    }
    // The copy of A stays out without ending the run. After NOISE, B goes because 8.9 is below the
    // F to remove of 10; the variable left has F = 30 * 9 / 4 = 67.5 and stays.
    EXPECT_EQ(sample.steps(run), "-NOISE -B");  // F of B: 29 * (4.25 / 3.25 - 1) = 8.9
}

TEST(VariableTables, GiveNoTestForAVariableThatTheModelDetermines) {
    Sample sample = mtcars();
    for (SampleCase& each : sample.cases) {
        // Makes QSEC an exact linear function of MPG and DRAT. With both in the model nothing is
        // left of it but rounding error, so a test would divide noise by noise, and the row must
        // leave those fields empty.
        each.values[5] = each.values[0] / 3 + each.values[3] * 0.7;
    }
    const VariableRow row =
        variables_not_in_model(sample.run({.left_out = {5}}).model()).rows.at(0);
    EXPECT_FALSE(row.wilks_lambda || row.partial_lambda || row.f || row.p);
    EXPECT_NEAR(row.tolerance, 0, 1e-12);
}

}  // namespace
}  // namespace zem::discriminant
