/*
 * Compares analyses of covariance with reference figures computed outside the program. Each test
 * describes a Study, turns it into a CellTable and puts that table through the effect tests, the
 * within-cells regression or the test of parallel slopes. The cases differ mainly in how many df
 * the covariates take from the error, which depends on whether they are fixed or changing and on
 * the error term in use. The last test covers covariates that cannot be used and must end in a
 * refusal instead of a figure.
 */
#include <gtest/gtest.h>

#include "modules/anova/stats/analyses/effect_means.hpp"
#include "modules/anova/stats/analyses/parallelism.hpp"
#include "modules/anova/stats/inference/regression.hpp"
#include "sample_tables.hpp"

namespace zem::anova {
namespace {

using namespace test;

// Reads the first dependent variable in the adjusted means of effect 1; level counts from 0.
double adjusted_mean(const CellTable& table, int level) {
    return adjusted_effect_means(table, effect(table, "1"))->groups.rows[level].means.value()[0];
}

// R: lm and car::Anova, type III.
TEST(Covariates, AdjustTestAndMeans) {
    const CellTable table = anorexia().table();
    const FTest treatment = f_of(table, "1");
    EXPECT_NEAR(treatment.effect.ss, 766.2728, 1e-4);
    EXPECT_NEAR(treatment.error.ss, 3311.263, 1e-3);
    EXPECT_NEAR(treatment.f.value(), 7.868079, 1e-6);
    EXPECT_NEAR(adjusted_mean(table, 0), 85.61079, 1e-5);
    EXPECT_NEAR(adjusted_mean(table, 2), 90.17385, 1e-5);

    const RegressionEquation equation = regression_equation(*within_cells_regression(table), 0);
    EXPECT_NEAR(equation.test.f.value(), 7.265523, 1e-6);
    EXPECT_NEAR(equation.r_square.value(), 0.09653188, 1e-8);
    const RegressionWeight& weight = equation.weights.at(0);
    EXPECT_NEAR(weight.b, 0.4344612, 1e-7);
    EXPECT_NEAR(weight.standard_error.value(), 0.1611824, 1e-7);
    EXPECT_NEAR(weight.t.value(), 2.695463, 1e-6);
    // With a single covariate, beta is its correlation with the dependent variable, so it equals
    // multiple R as long as the slope is positive, as it is here.
    EXPECT_NEAR(weight.beta.value(), equation.multiple_r.value(), 1e-12);

    EXPECT_NEAR(f_of(*test_parallelism(table, effect(table, "1"))).f.value(), 5.411231, 1e-6);
}

// The figures of the next three tests are differences of residual sums of squares, from
// least-squares fits of effect-coded models to the cases in exact arithmetic.

TEST(Covariates, FixedOnesAdjustOnlyBetweenEffects) {
    const CellTable table = obrien_post({"PRE1"}, CovariateKind::fixed).table();
    const FTest treatment = f_of(table, "1");
    EXPECT_NEAR(treatment.effect.ss, 60.10112261, 1e-7);
    EXPECT_NEAR(treatment.error.ss, 104.03385936, 1e-7);
    // 16 cases less 3 groups and 1 covariate.
    EXPECT_EQ(treatment.error.df, 12);
    EXPECT_NEAR(within_cells_regression(table)->weight(0, 0), 0.55571679, 1e-8);
    EXPECT_NEAR(adjusted_mean(table, 0), 4.20824213, 1e-8);

    const CellTable without = obrien_post({}, CovariateKind::fixed).table();
    // An effect that involves the occasions must come out exactly as in the same design without
    // the covariate.
    EXPECT_FALSE(tested(table, "12").adjusted());
    EXPECT_EQ(f_of(table, "12").p.value(), f_of(without, "12").p);
}

// One covariate belongs to each occasion. The group effect uses their average, a single covariate,
// and keeps 16 - 3 - 1 = 12 df.
TEST(Covariates, ChangingOnesCostADfForEachContrast) {
    const CellTable table = obrien_post({"PRE1", "PRE2", "PRE3"}, CovariateKind::changing).table();
    const FTest treatment = f_of(table, "1");
    EXPECT_NEAR(treatment.effect.ss, 64.17022184, 1e-7);
    EXPECT_NEAR(treatment.error.ss, 86.85290216, 1e-7);
    EXPECT_EQ(treatment.error.df, 12);
    EXPECT_NEAR(adjusted_mean(table, 0), 4.17432283, 1e-8);

    const FTest interaction = f_of(table, "12");
    EXPECT_NEAR(interaction.effect.ss, 1.75716807, 1e-8);
    EXPECT_NEAR(interaction.error.ss, 14.85327370, 1e-8);
    EXPECT_EQ(interaction.effect.df, 4);
    // The covariates have two contrasts over the occasions, and each of the two contrasts of the
    // dependents gives up a df for both of them: 2 * 11 = 22.
    EXPECT_EQ(interaction.error.df, 2 * (16 - 3 - 2));
}

TEST(Covariates, ParallelismOfPlanesForOneFactorOfTwo) {
    Study study = obrien();
    study.design.within = {};
    study.dependents = {"POST1"};
    study.covariates = {"PRE1", "FUP2"};
    const CellTable table = study.table();
    const FTest slopes = f_of(*test_parallelism(table, effect(table, "1")));
    EXPECT_NEAR(slopes.effect.ss, 15.98366632, 1e-7);
    EXPECT_NEAR(slopes.error.ss, 10.49852941, 1e-7);
    // Two covariates with slopes free to differ among 3 levels give (3 - 1) * 2 = 4 df. The error
    // keeps 16 cases less 6 cells and 3 * 2 slopes, again 4.
    EXPECT_EQ(slopes.effect.df, 4);
    EXPECT_EQ(slopes.error.df, 4);

    study.covariates = {"PRE1", "PRE2", "FUP1", "FUP2"};  // 12 slopes from 10 df
    EXPECT_EQ(test_parallelism(study.table(), effect(table, "1")).refusal(),
              Refusal::singular_slopes);
}

TEST(Covariates, AreTakenFromTheDfOfAnErrorEffect) {
    Study study = obrien();
    study.design = {.between = {between("TREAT", 3), randomised(between("GENDER", 2))}};
    study.dependents = {"POST1"};
    study.covariates = {"PRE1"};
    // The interaction with the randomised factor is the error here. It has (3 - 1) * (2 - 1) = 2
    // df, and the covariate takes one.
    EXPECT_EQ(f_of(study.table(), "1").error.df, 1);
}

TEST(Covariates, ThatDoNotVaryAreRefused) {
    Study study = anorexia();
    // The first covariate is constant within each group, and the second set holds the same
    // variable twice; either way the slopes have no unique solution.
    for (const auto& covariates : {std::vector<std::string>{"TREAT"}, {"PRE", "PRE"}}) {
        study.covariates = covariates;
        const CellTable table = study.table(0.1);
        EXPECT_EQ(mnv_test_effect(table, effect(table, "1")).refusal(),
                  Refusal::singular_covariates);
        EXPECT_EQ(within_cells_regression(table).refusal(), Refusal::singular_covariates);
    }
    // The same variable on each occasion makes all contrasts of the covariate zero, so the effect
    // of the occasions cannot be adjusted.
    const CellTable same = obrien_post({"PRE1", "PRE1", "PRE1"}, CovariateKind::changing).table();
    EXPECT_EQ(mnv_test_effect(same, effect(same, "2")).refusal(), Refusal::singular_covariates);
    // Having no covariates at all is a refusal of its own, distinct from having unusable ones.
    EXPECT_EQ(within_cells_regression(moore().table()).refusal(), Refusal::no_covariates);
}

}  // namespace
}  // namespace zem::anova
