#include <gtest/gtest.h>

#include <tuple>

#include "modules/anova/stats/analyses/planned_comparison.hpp"
#include "modules/anova/stats/analyses/pooled_terms.hpp"
#include "modules/anova/stats/inference/multivariate.hpp"
#include "sample_tables.hpp"

namespace zem::anova {
namespace {

using namespace test;

FTest planned(const CellTable& table, const PlannedContrasts& contrasts) {
    return f_of(*test_planned_comparison(table, contrasts));
}

void expect_test(const FTest& test, double ss, double f, double p) {
    EXPECT_NEAR(test.effect.ss / ss, 1, 1e-6);
    EXPECT_NEAR(test.f.value(), f, 1e-6);
    EXPECT_NEAR(test.p.value(), p, 1e-7);
}

Study weight_loss(std::vector<Factor> repeated) {
    return {"comparisons_weightloss",
            {.between = {between("GROUP", 3)}, .within = std::move(repeated)},
            {"WL1", "WL2", "WL3"}};
}

// R: car::linearHypothesis on the cell-means model.
TEST(PlannedComparison, SeparateAndTogether) {
    const CellTable table = Study{
        "comparisons_genotype",
        {.between = {between("LITTER", 4), between("MOTHER", 4)}},
        {"WT"}}.table();
    const FTest mothers = planned(table, {.between = {{{1, 1, 1, 1}}, {{1, -3, 1, 1}}}});
    expect_test(mothers, 404.5765, 7.458956, 0.008982452);
    EXPECT_NEAR(mothers.error.mean_square(), 54.24037, 1e-5);
    expect_test(planned(table, {.between = {{{1, -1, 0, 0}}, {{1, -1, 0, 0}, {1, 0, 0, -1}}}}),
                390.9505, 3.603871, 0.03533835);
    expect_test(
        planned(table, {.between = {Matrix{{2, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}}),
        507, 9.347282, 0.003750988);
}

// R: car::linearHypothesis on the normalised contrast scores.
TEST(PlannedComparison, OfOccasionsOrOfDependentVariables) {
    const Matrix groups{{2, -1, -1}};
    const Matrix first_and_last{{1, 0, -1}};
    expect_test(planned(weight_loss({within(3)}).table(),
                        {.between = {groups}, .within = {first_and_last}}),
                4.899194, 5.076602, 0.03147023);
    expect_test(planned(weight_loss({}).table(), {.between = {groups}, .measures = first_and_last}),
                2 * 4.899194, 5.076602, 0.03147023);
}

// O'Brien and Kaiser, the first hour of each phase. R: for each contrast k, the intercept of
// lm(Y %*% k ~ treat) with sum contrasts, F(1, 13); for both, car::linearHypothesis of the
// intercept on lm(Y %*% cbind(k1, k2) ~ treat): Wilks' lambda .189064, F(2, 12) = 25.73525.
TEST(PlannedComparison, EachOccasionContrastIsTestedAsEntered) {
    const Study study{"effects_obrien",
                      {.between = {between("TREAT", 3)}, .within = {within(3)}},
                      {"PRE1", "POST1", "FUP1"}};
    const auto test = test_planned_comparison(
        study.table(), {.between = {{{1, 1, 1}}}, .within = {{{1, -1, 0}, {1, 0, -1}}}});
    ASSERT_TRUE(test);
    const std::vector<FTest> each = univariate_tests(*test);
    ASSERT_EQ(each.size(), 2U);
    for (const auto& [row, f, p] :
         {std::tuple{0, 5.42457, 0.03662614}, {1, 55.00107, 5.074019e-06}}) {
        EXPECT_NEAR(each[row].f.value(), f, 1e-5) << row;
        EXPECT_NEAR(each[row].p.value(), p, 1e-8 + 1e-6 * p) << row;
        EXPECT_EQ(each[row].error.df, 13);
    }
    const MultivariateTests set = *multivariate_tests(*test);
    EXPECT_NEAR(set.wilks_lambda, 0.189064, 1e-6);
    EXPECT_NEAR(set.rao.value().f, 25.73525, 1e-5);
}

TEST(PlannedComparison, RefusesNullAndRedundantContrasts) {
    const CellTable table = weight_loss({within(3)}).table();
    const Matrix sound{{1, 0, -1}};
    for (const Matrix& faulty : {Matrix{{0, 0, 0}}, Matrix{{1, 2, -3}, {0.1, 0.2, -0.3}}}) {
        EXPECT_EQ(test_planned_comparison(table, {{faulty}, {sound}}).refusal(),
                  Refusal::near_singular);
        EXPECT_EQ(test_planned_comparison(table, {{sound}, {faulty}}).refusal(),
                  Refusal::near_singular);
    }
}

TEST(PlannedComparison, LeavesOutWhatMeetsAnEmptyCell) {
    const CellTable table =
        pairs_around({.between = {between("A", 2), between("B", 2)}}, {10, 12, 20});
    // A comparison that weighs the empty cell is not estimable; an average is that of the others.
    EXPECT_EQ(test_planned_comparison(table, {{Matrix{{1, 3, -2, -2}}}}).refusal(),
              Refusal::too_many_empty_cells);
    EXPECT_NEAR(planned(table, {{Matrix{{1, 1, 1, 1}}}}).effect.ss, 6 * 14 * 14, 1e-9);
    const FTest combined = planned(table, {{Matrix{{1, 0, -1, 0}, {0, 1, 0, -1}}}});
    EXPECT_EQ(combined.effect.df, 1);
    EXPECT_NEAR(combined.effect.ss, 100, 1e-10);

    const FTest one_left = planned(table, {{Matrix{{0, 0, 1, -1}, {1, -1, 0, 0}}}});
    EXPECT_EQ(one_left.effect.df, 1);
    EXPECT_NEAR(one_left.effect.ss, 4, 1e-10);
    EXPECT_EQ(test_planned_comparison(table, {{Matrix{{0, 0, 0, 0}}}}).refusal(),
              Refusal::near_singular);
}

// Mpg of 4 against 8 cylinders, gears nested in them: the plain averages of their filled cells,
// (21.5 + 26.925 + 28.2) / 3 - (15.05 + 15.4) / 2. R: car::linearHypothesis on lm(mpg ~ 0 + cell)
// with that contrast.
TEST(PlannedComparison, AveragesTheInnerLevelsOfANesting) {
    const CellTable table = Study{
        "effects_mtcars",
        {.between = {between("CYL", 3), nested(between("GEAR", 3), 3, "1")}},
        {"MPG"}}.table();
    const FTest test = planned(table, {.between = {{{1, 0, -1}}, {{1, 1, 1}}}});
    EXPECT_EQ(test.effect.df, 1);
    EXPECT_NEAR(test.f.value(), 29.08096, 5e-6);
    EXPECT_NEAR(test.p.value(), 1.5429368904e-05, 1e-12);
}

TEST(PlannedComparison, ReachesTheControlGroupOnlyTogether) {
    const CellTable table =
        pairs_around({.between = {between("A", 2), between("B", 2)}, .control_group_code = 0},
                     {10, 12, 20, 22, 26});
    EXPECT_NEAR(planned(table, {{Matrix{{1, 1, 1, 1, -4}}}}).effect.ss, 160, 1e-10);
    EXPECT_NEAR(planned(table, {{Matrix{{1, -1}}, Matrix{{1, 1}}}}).effect.ss, 200, 1e-10);
}

void expect_line(const SumOfSquares& line, double ss, int df) {
    EXPECT_NEAR(line.ss, ss, 1e-3);
    EXPECT_EQ(line.df, df);
}

// R: anova(lm(breaks ~ wool * tension)) has 450.667, 2034.259, 1002.778 and 5745.111.
TEST(PooledTerms, AgainstEachKindOfError) {
    const CellTable table = Study{
        "comparisons_warpbreaks",
        {.between = {between("WOOL", 2), between("TENSION", 3)}},
        {"BREAKS"}}.table();
    const std::vector main_effects{factors("1"), factors("2")};
    const FTest pooled = f_of(*test_pooled_terms(table, {main_effects}));
    expect_line(pooled.effect, 450.667 + 2034.259, 3);
    expect_line(pooled.error, 5745.111, 48);
    expect_line(
        f_of(*test_pooled_terms(table, {main_effects, PooledError::total_minus_effect})).error,
        1002.778 + 5745.111, 50);
    expect_line(
        f_of(*test_pooled_terms(
                 table, {{factors("2")}, PooledError::customized, {factors("1"), factors("12")}}))
            .error,
        450.667 + 1002.778, 3);
}

// Ratings of Kennedy by vote (3) and gender (2), cells of 259/203, 372/348 and 181/162 cases:
// gender and the interaction pooled are one hypothesis on 3 df. R, with sum contrasts:
// car::linearHypothesis(lm(Kennedy ~ vote * gender), c("gender1 = 0", "vote1:gender1 = 0",
// "vote2:gender1 = 0")), and the same with + age; the sum of the two effects' SS would be 12.632.
TEST(PooledTerms, AreOneHypothesisInAnUnbalancedDesign) {
    Study beps{
        "effects_beps", {.between = {between("VOTE", 3), between("GENDER", 2)}}, {"KENNEDY"}};
    const AnovaPooledTerms terms{{factors("2"), factors("12")}};
    const FTest pooled = f_of(*test_pooled_terms(beps.table(), terms));
    EXPECT_NEAR(pooled.effect.ss, 11.133549, 5e-7);
    EXPECT_EQ(pooled.effect.df, 3);
    EXPECT_EQ(pooled.error.df, 1519);
    EXPECT_NEAR(pooled.f.value(), 3.40719, 5e-6);
    EXPECT_NEAR(pooled.p.value(), 0.017013, 5e-7);
    // As the error of the vote, the two effects are pooled in the same way.
    const FTest vote = f_of(*test_pooled_terms(
        beps.table(), {{factors("1")}, PooledError::customized, {factors("2"), factors("12")}}));
    EXPECT_NEAR(vote.error.ss, 11.133549, 5e-7);

    beps.covariates = {"AGE"};
    const FTest adjusted = f_of(*test_pooled_terms(beps.table(), terms));
    EXPECT_NEAR(adjusted.effect.ss, 10.715143, 5e-7);
    EXPECT_EQ(adjusted.error.df, 1518);
    EXPECT_NEAR(adjusted.f.value(), 3.27899, 5e-6);
    EXPECT_NEAR(adjusted.p.value(), 0.020267, 5e-7);
}

// R: anova(lm(Y ~ R + C + T)) has 1.5525, 5.9725 and 119.2325, and 3.82 on 6 df for the rest;
// anova(lm(Y ~ T)) has F(3, 12) = 42.03878.
TEST(PooledTerms, TheRestOfALatinSquare) {
    const CellTable square = latin_square().table();
    const FTest all = f_of(*test_pooled_terms(
        square, {{factors("1"), factors("2"), factors("3")}, PooledError::total_minus_effect}));
    expect_line(all.effect, 1.5525 + 5.9725 + 119.2325, 9);
    expect_line(all.error, 3.82, 6);
    const FTest treatments =
        f_of(*test_pooled_terms(square, {{factors("3")}, PooledError::total_minus_effect}));
    EXPECT_NEAR(treatments.f.value(), 42.03878, 1e-5);
    EXPECT_EQ(treatments.error.df, 12);
}

TEST(PooledTerms, OneMemberIsTheAdjustedEffect) {
    const FTest test = f_of(*test_pooled_terms(anorexia().table(), {{factors("1")}}));
    EXPECT_NEAR(test.f.value(), 7.868079, 1e-6);
}

TEST(PooledTerms, AddUpAcrossWithinFactors) {
    const CellTable table = obrien().table();
    const FTest phase = f_of(table, "3");
    const FTest hour = f_of(table, "4");
    const FTest pooled = f_of(*test_pooled_terms(table, {{factors("3"), factors("4")}}));
    expect_line(pooled.effect, phase.effect.ss + hour.effect.ss, 6);
    expect_line(pooled.error, phase.error.ss + hour.error.ss, 60);

    Study one_group = weight_loss({within(3)});
    one_group.design.between = {};
    const CellTable subjects = one_group.table();
    expect_line(
        f_of(*test_pooled_terms(subjects, {{factors("1")}, PooledError::total_minus_effect})).error,
        f_of(subjects, "1").error.ss, 66);
}

}  // namespace
}  // namespace zem::anova
