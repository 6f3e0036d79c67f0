#include <gtest/gtest.h>

#include <cmath>

#include "modules/anova/stats/analyses/effect_means.hpp"
#include "modules/anova/stats/analyses/planned_comparison.hpp"
#include "modules/anova/stats/analyses/summary.hpp"
#include "modules/anova/stats/inference/sphericity.hpp"
#include "sample_tables.hpp"

namespace zem::anova {
namespace {

using namespace test;

double correlation(const SymmetricMatrix& s, int i, int j) {
    return s(i, j) / std::sqrt(s(i, i) * s(j, j));
}

// R: car::Anova, type III.
TEST(Effects, UnbalancedFactorial) {
    const CellTable table = moore().table();
    const FTest category = f_of(table, "1");
    EXPECT_NEAR(category.f.value(), 0.8588845, 1e-6);
    EXPECT_NEAR(category.p.value(), 0.4314916, 1e-6);
    EXPECT_NEAR(category.effect.ss, 36.01871, 1e-5);
    EXPECT_NEAR(category.error.mean_square(), 20.96831, 1e-5);
    EXPECT_NEAR(f_of(table, "2").f.value(), 11.42497, 1e-5);
    EXPECT_NEAR(f_of(table, "12").f.value(), 4.184623, 1e-6);
    EXPECT_NEAR(f_of(table, "12").p.value(), 0.02257244, 1e-7);

    const MeansTable means = effect_means(table, effect(table, "1")).groups;
    EXPECT_NEAR(means.rows[0].means.value()[0], 12.24107, 1e-5);
    EXPECT_NEAR(means.rows[2].means.value()[0], 10.76136, 1e-5);
    const Moments& first = table.cell(0);
    EXPECT_NEAR(std::sqrt(first.sscp()(0, 0) / (first.count() - 1)), 3.933979, 1e-6);
}

// R: car::Anova on a multivariate lm, and cor.
TEST(Effects, Multivariate) {
    const CellTable table = pottery().table();
    const TestMatrices site = tested(table, "1");
    const MultivariateTests tests = *multivariate_tests(site);
    EXPECT_NEAR(tests.wilks_lambda, 0.01230091, 1e-8);
    EXPECT_NEAR(tests.rao.value().f, 13.08854, 1e-5);
    // R: summary(manova(cbind(AL, FE, MG, CA, SODIUM) ~ factor(SITE)), test = "Wilks")
    EXPECT_NEAR(tests.rao.value().df2, 50.0914730996, 1e-9);
    EXPECT_NEAR(tests.rao.value().p.value() / 1.84036763247e-12, 1, 1e-8);
    EXPECT_NEAR(tests.pillai_trace, 1.553936, 1e-6);
    EXPECT_NEAR(tests.pillai.value().f, 4.298389, 1e-6);
    EXPECT_EQ(tests.pillai.value().df1, 15);
    EXPECT_EQ(tests.pillai.value().df2, 60);

    const std::vector<FTest> each = univariate_tests(site);
    EXPECT_NEAR(each[0].f.value(), 26.66926, 1e-5);
    EXPECT_NEAR(each[1].f.value(), 89.88272, 1e-5);
    EXPECT_NEAR(each[4].f.value(), 9.502604, 1e-6);
    EXPECT_NEAR(correlation(table.within_sscp(), 1, 4), 0.04518948, 1e-8);
    EXPECT_NEAR(correlation(table.total().sscp(), 0, 2), -0.7983975, 1e-7);
}

// R: anova(lm), with the laboratories tested against the batches within them.
TEST(Effects, NestedRandomFactor) {
    const CellTable table = coop().table();
    const FTest lab = f_of(table, "1");
    EXPECT_NEAR(lab.effect.mean_square(), 3.265536, 1e-6);
    EXPECT_NEAR(lab.error.mean_square(), 0.6004083, 1e-7);
    EXPECT_NEAR(lab.f.value(), 5.438859, 1e-6);
    EXPECT_NEAR(lab.p.value(), 0.007657845, 1e-8);
    const FTest batch = f_of(table, "2");
    EXPECT_NEAR(batch.error.mean_square(), 0.09670278, 1e-8);
    EXPECT_NEAR(batch.f.value(), 6.208801, 1e-6);
    EXPECT_EQ(effect_means(table, effect(table, "2")).groups.rows.size(), 18U);
}

// R: car::Anova with idata.
TEST(Effects, RepeatedMeasures) {
    const CellTable table = obrien().table();
    for (const auto& [label, f] : {std::pair{"1", 3.940495},
                                   {"3", 16.13292},
                                   {"4", 16.68567},
                                   {"13", 4.850984},
                                   {"34", 1.179904}}) {
        EXPECT_NEAR(f_of(table, label).f.value(), f, 1e-5) << label;
    }
    EXPECT_NEAR(multivariate_tests(tested(table, "4"))->rao.value().f, 24.3152, 1e-4);
}

// R: car::Anova with idata, type 3, and its pval.adjustments; the chi-square by its formula.
TEST(Effects, SphericityIsJudgedOnTheContrastsOfTheEffect) {
    const CellTable table = obrien().table();
    const TestMatrices hour = tested(table, "4");
    EXPECT_NEAR(mnv_test_sphericity(hour)->w, 0.06606627, 1e-8);
    EXPECT_NEAR(mnv_test_sphericity(hour)->chi_square, 22.8689, 1e-4);
    EXPECT_EQ(mnv_test_sphericity(hour)->df, 9);
    const Epsilons epsilons = mnv_compute_epsilons(hour).value();
    EXPECT_NEAR(epsilons.greenhouse_geisser.value(), 0.4602815, 1e-7);
    EXPECT_NEAR(epsilons.huynh_feldt.value(), 0.5592801813, 1e-9);
    EXPECT_NEAR(adjusted_df_test(f_of(hour), *epsilons.greenhouse_geisser).df2, 18.41126, 1e-5);
    EXPECT_NEAR(adjusted_df_test(f_of(hour), *epsilons.huynh_feldt).p.value() / 2.300914306e-05, 1,
                1e-7);

    const TestMatrices both = tested(table, "34");
    EXPECT_NEAR(mnv_test_sphericity(both)->chi_square, 38.07123, 1e-5);
    const Epsilons crossed = mnv_compute_epsilons(both).value();
    EXPECT_NEAR(crossed.greenhouse_geisser.value(), 0.4495013, 1e-7);
    EXPECT_EQ(crossed.lower_bound, 1.0 / 8);
    EXPECT_NEAR(crossed.huynh_feldt.value(), 0.7330607762, 1e-9);
    EXPECT_NEAR(mnv_compute_epsilons(tested(table, "3"))->huynh_feldt.value(), 0.9278594040, 1e-9);
    EXPECT_NEAR(adjusted_df_test(f_of(both), *crossed.greenhouse_geisser).df2, 35.9601, 1e-4);

    // 49 * (1 / 49.0) is just below 1.
    EXPECT_TRUE(adjusted_df_test(f_test({49, 49}, {490, 490}), 1 / 49.0).p);
}

// car::Anova(lm(Y ~ 1), idata, idesign = ~phase * hour): the adjusted tests of HOUR keep their
// fractional df; whole df would give the Huynh-Feldt p-level as 8.70E-7.
TEST(Effects, AdjustedTestsKeepTheirFractionalDf) {
    Study within_only = obrien();
    within_only.design.between.clear();
    const TestMatrices hour = tested(within_only.table(), "2");
    const Epsilons epsilons = mnv_compute_epsilons(hour).value();
    EXPECT_NEAR(epsilons.huynh_feldt.value(), 0.5746953007, 1e-9);
    const AdjustedDfTest greenhouse = adjusted_df_test(f_of(hour), *epsilons.greenhouse_geisser);
    EXPECT_NEAR(greenhouse.df2, 29.90503928, 1e-7);
    EXPECT_NEAR(greenhouse.p.value() / 1.578257866e-06, 1, 1e-8);
    const AdjustedDfTest huynh = adjusted_df_test(f_of(hour), *epsilons.huynh_feldt);
    EXPECT_NEAR(huynh.df1, 2.298781203, 1e-8);
    EXPECT_NEAR(huynh.p.value() / 3.161101742e-07, 1, 1e-8);
}

TEST(Effects, WithinEffectAgainstItsInteractionWithARandomFactor) {
    Study study = obrien();
    study.design.between[0].random = true;
    const FTest phase = f_of(study.table(), "3");
    EXPECT_NEAR(phase.f.value(), 16.13292 / 4.850984, 1e-5);
    EXPECT_EQ(phase.effect.df, 2);
    EXPECT_EQ(phase.error.df, 4);
}

// Against gender x phase on 1 df the error of phase has rank 1 in its two contrasts, which sets
// the Greenhouse-Geisser estimate to 1 / 2 whatever the data.
TEST(Effects, ErrorOfLowerRankThanTheEffectGivesNoEpsilon) {
    Study study = obrien();
    study.design.between[1].random = true;
    study.design.within = {within(3)};
    study.dependents = {"PRE1", "POST1", "FUP1"};
    const TestMatrices phase = tested(study.table(), "3");
    EXPECT_EQ(phase.error.df, 1);
    const Epsilons epsilons = mnv_compute_epsilons(phase).value();
    EXPECT_FALSE(epsilons.greenhouse_geisser);
    EXPECT_FALSE(epsilons.huynh_feldt);
    EXPECT_EQ(epsilons.lower_bound, 0.5);
    EXPECT_EQ(mnv_test_sphericity(phase).refusal(), Refusal::near_singular);
}

TEST(Effects, DoublyMultivariateMeasuresVaryFastest) {
    Study study = obrien();
    study.design.within = {within(3)};
    const CellTable table = study.table();
    const TestMatrices phase = tested(table, "3");
    EXPECT_FALSE(assumes_sphericity(phase));
    EXPECT_EQ(multivariate_tests(phase)->rao.value().df1, 10);
    const MeansTable means = effect_means(table, effect(table, "3")).groups;

    study.dependents = {"PRE2", "POST2", "FUP2"};
    const CellTable second_hour = study.table();
    EXPECT_NEAR(averaged_tests(phase)[1].f.value(), f_of(second_hour, "3").f.value(), 1e-10);
    EXPECT_EQ(averaged_tests(phase)[1].error.df, 20);
    EXPECT_DOUBLE_EQ(means.rows[2].means.value()[1],
                     effect_means(second_hour, Effect{factors("3")}).groups.rows[2].means->at(0));
}

// The log sizes of the Sitka spruces on four days of 1988 and of 1989, as two measures on each
// occasion. R, for each year by itself: car::Anova(lm(Y ~ treat), idata, idesign = ~occ, type = 3)
// and its pval.adjustments.
TEST(Effects, EachOfSeveralMeasuresHasTheCorrectionsOfASingleOne) {
    const Study sitka{"effects_sitka",
                      {.between = {between("TREAT", 2)}, .within = {within(4)}},
                      {"A1", "B1", "A2", "B2", "A3", "B3", "A4", "B4"}};
    const TestMatrices interaction = tested(sitka.table(), "12");
    const struct {
        double f, p, greenhouse_geisser, greenhouse_geisser_p, huynh_feldt, huynh_feldt_p;
    } years[] = {
        {2.66080714034, 0.04889654865, 0.54901892645, 0.08411419900, 0.55945803568, 0.08308382263},
        {1.18702704527, 0.31541474117, 0.5350947306, 0.3009206957, 0.5447427168, 0.3015630321}};
    for (int measure = 0; measure < 2; ++measure) {
        SCOPED_TRACE(measure);
        const auto& year = years[measure];
        const FTest averaged = averaged_tests(interaction)[measure];
        EXPECT_NEAR(averaged.f.value(), year.f, 1e-9);
        EXPECT_NEAR(averaged.p.value(), year.p, 1e-10);
        const TestMatrices one = single_measure(interaction, measure);
        EXPECT_TRUE(assumes_sphericity(one));
        EXPECT_EQ(f_of(one).f, averaged.f);
        const Epsilons epsilons = mnv_compute_epsilons(one).value();
        EXPECT_NEAR(epsilons.greenhouse_geisser.value(), year.greenhouse_geisser, 1e-9);
        EXPECT_NEAR(epsilons.huynh_feldt.value(), year.huynh_feldt, 1e-9);
        EXPECT_NEAR(adjusted_df_test(averaged, *epsilons.greenhouse_geisser).p.value(),
                    year.greenhouse_geisser_p, 1e-9);
        EXPECT_NEAR(adjusted_df_test(averaged, *epsilons.huynh_feldt).p.value(), year.huynh_feldt_p,
                    1e-9);
    }
}

TEST(Effects, MeansCountTheObservationsBehindThem) {
    const CellTable table = obrien().table();
    const MeansTable means = effect_means(table, effect(table, "23")).groups;
    ASSERT_EQ(means.rows.size(), 6U);
    EXPECT_EQ(means.rows[4].levels, (std::vector{1, 1}));
    EXPECT_EQ(means.rows[4].observations, 8 * 5);
}

Study warpbreaks(std::vector<std::vector<double>> left_out, bool nested_tension = false) {
    const Factor tension = between("TENSION", 3);
    return {"comparisons_warpbreaks",
            {.between = {between("WOOL", 2), nested_tension ? nested(tension, 3, "1") : tension}},
            {"BREAKS"},
            {},
            std::move(left_out)};
}

// An effect is tested on the combinations of its contrasts that leave the empty cells out, so that
// no other effect reaches it through them. With wool 1 at tension 1 left out, R has
// anova(lm(breaks ~ wool + tension), lm(breaks ~ wool * tension)): F(1, 40) = 3.209; and from
// lm(breaks ~ 0 + cell), the contrast of tensions 2 and 3 in unweighted means: F(1, 40) = 2.56898.
// Wool has no such combination; the same contrast of its means over the filled cells,
// (1/2, 1/2 | -1/3, -1/3, -1/3), has F(1, 40) = .1331721, p = .7170879.
// With the last tension of wool 1 left out, anova(lm(breaks ~ wool), lm(breaks ~ wool / tension))
// has F(3, 40) = 6.7196. With it left out of wool 2, anova(lm(breaks ~ wool / tension)) has wool
// F(1, 40) = .50069, p = .4833011 and tension within wool F(3, 40) = 5.92991.
TEST(Effects, EmptyCellsLeaveTheEstimablePartOfAnEffect) {
    const CellTable table = warpbreaks({{1, 1}}).table();
    EXPECT_TRUE(table.has_empty_cells());
    const TestMatrices interaction = tested(table, "12");
    EXPECT_NEAR(f_of(interaction).f.value(), 3.209, 5e-4);
    EXPECT_EQ(f_of(interaction).effect.df, 1);
    EXPECT_EQ(f_of(interaction).error.df, 40);
    EXPECT_FALSE(interaction.filled_cell_averages);
    const TestMatrices tension = tested(table, "2");
    EXPECT_NEAR(f_of(tension).f.value(), 2.56898, 1e-5);
    EXPECT_EQ(f_of(tension).effect.df, 1);
    EXPECT_FALSE(tension.filled_cell_averages);
    const TestMatrices wool = tested(table, "1");
    EXPECT_TRUE(wool.filled_cell_averages);
    EXPECT_NEAR(f_of(wool).f.value(), 0.1331721, 1e-7);
    EXPECT_NEAR(f_of(wool).p.value(), 0.7170879, 1e-7);
    EXPECT_EQ(f_of(wool).effect.df, 1);

    const FTest nested_tension = f_of(warpbreaks({{1, 3}}, true).table(), "2");
    EXPECT_NEAR(nested_tension.f.value(), 6.7196, 5e-5);
    EXPECT_EQ(nested_tension.effect.df, 3);

    // A tension that a nesting leaves out is no empty cell, so no note goes with the test of wool.
    const CellTable unbalanced = warpbreaks({{2, 3}}, true).table();
    EXPECT_FALSE(unbalanced.has_empty_cells());
    const TestMatrices outer = tested(unbalanced, "1");
    EXPECT_FALSE(outer.filled_cell_averages);
    EXPECT_NEAR(f_of(outer).f.value(), 0.50069, 5e-6);
    EXPECT_NEAR(f_of(outer).p.value(), 0.4833011, 1e-7);
    EXPECT_EQ(f_of(outer).error.df, 40);
    const TestMatrices inner = tested(unbalanced, "2");
    EXPECT_FALSE(inner.filled_cell_averages);
    EXPECT_NEAR(f_of(inner).f.value(), 5.92991, 5e-6);
    EXPECT_EQ(f_of(inner).effect.df, 3);
}

// MPG by cylinders (4, 6, 8) with gears (3, 4, 5) nested in them; no eight-cylinder car has four
// gears. The cylinders are compared over all three levels by the plain averages of their filled
// cells. R: car::linearHypothesis(lm(mpg ~ 0 + cell), L) over the 8 filled cells, L the two
// differences of those averages; gears within cylinders from anova(lm(mpg ~ cyl), lm(mpg ~ cell)).
TEST(Effects, OuterFactorOfANestingIsComparedOverAllItsLevels) {
    const Study cars{"effects_mtcars",
                     {.between = {between("CYL", 3), nested(between("GEAR", 3), 3, "1")}},
                     {"MPG"}};
    const CellTable table = cars.table();
    EXPECT_FALSE(table.has_empty_cells());
    const TestMatrices cylinders = tested(table, "1");
    EXPECT_FALSE(cylinders.filled_cell_averages);
    const FTest outer = f_of(cylinders);
    EXPECT_EQ(outer.effect.df, 2);
    EXPECT_EQ(outer.error.df, 24);
    EXPECT_NEAR(outer.effect.ss, 326.13172, 5e-5);
    EXPECT_NEAR(outer.f.value(), 14.54214, 5e-6);
    EXPECT_NEAR(outer.p.value(), 7.2936e-05, 5e-10);
    const FTest inner = f_of(table, "2");
    EXPECT_EQ(inner.effect.df, 5);
    EXPECT_NEAR(inner.f.value(), 0.57329, 5e-6);

    const MeansTable means = effect_means(table, effect(table, "1")).groups;
    EXPECT_NEAR(means.rows[2].means.value()[0], 15.225, 1e-12);
}

// A x C with B nested in A, one case in each cell but one: at A1 C2 only B1 has cases. B2 is an
// empty cell of the crossing with C, not a level that the nesting leaves out, so A1 is the average
// over C of B1 alone, in its mean as in its test, and the filled cell A1 C1 B2 weighs nothing.
TEST(Effects, MeansOfAnOuterFactorAverageTheInnerLevelsFirst) {
    CellTable table(
        built({.between = {between("A", 2), between("C", 2), nested(between("B", 2), 2, "1")},
               .dependent_count = 1}));
    const std::vector<double> values{1, 3, 8, 0, 20, 22, 24, 26};  // A, C, B; the last fastest
    for (int cell = 0; cell < 8; ++cell) {
        if (cell != 3) table.add(cell, std::vector{values[cell]});
    }
    EXPECT_TRUE(table.has_empty_cells());
    const MeansTable means = effect_means(table, effect(table, "1")).groups;
    EXPECT_DOUBLE_EQ(means.rows[0].means.value()[0], (1 + 8) / 2.0);
    EXPECT_EQ(means.rows[0].observations, 2);
    // One case a cell: A1's two cells of 1/2 give its mean 1/2 of a case's variance; A2's four
    // cells of 1/4 give 1/4 of it.
    EXPECT_DOUBLE_EQ(means.rows[0].effective_observations, 2);
    EXPECT_DOUBLE_EQ(means.rows[1].effective_observations, 4);
    const FTest a = f_of(tested(table, "1"));
    EXPECT_EQ(a.effect.df, 1);
    EXPECT_NEAR(a.effect.ss, (4.5 - 23) * (4.5 - 23) / (1 / 2.0 + 1 / 4.0), 1e-9);
}

// MASS::survey: pulse by smoking (4) and sex (2), exercise (3) nested in smoking; Occas/None has a
// man and no woman. The sexes are compared on the smoking-exercise combinations that both have,
// the exercise levels of each smoking level averaged first, and smoking over the same cells for
// both sexes. R: car::linearHypothesis(lm(PULSE ~ 0 + cell), L), figures.R beside the data. With
// 100 added where the exercise is None, the comparisons of the sexes keep their F.
TEST(Effects, AFactorCrossedWithANestingIsComparedOnTheCellsAllItsLevelsHave) {
    const auto survey = [](std::string dependent) {
        return Study{"effects_survey",
                     {.between = {between("SMOKE", 4), between("SEX", 2),
                                  nested(between("EXER", 3), 3, "1")}},
                     {std::move(dependent)}}
            .table();
    };
    const CellTable table = survey("PULSE");
    EXPECT_TRUE(table.has_empty_cells());
    const struct {
        const char* label;
        double ss;
        double f;
        double p;
        std::int64_t df;
    } rows[] = {
        {"2", 95.71098, 0.7466178, 0.3889288, 1},
        {"12", 87.33528, 0.2270937, 0.8774300, 3},
        {"1", 158.7673, 0.4128348, 0.7440210, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const TestMatrices test = tested(table, row.label);
        EXPECT_FALSE(test.filled_cell_averages);
        const FTest f = f_of(test);
        EXPECT_EQ(f.effect.df, row.df);
        EXPECT_EQ(f.error.df, 150);
        EXPECT_NEAR(f.effect.ss, row.ss, 5e-4);
        EXPECT_NEAR(f.f.value(), row.f, 5e-7);
        EXPECT_NEAR(f.p.value(), row.p, 5e-7);
    }
    EXPECT_NEAR(f_of(survey("NONE"), "2").f.value(), 0.7466178, 5e-7);
    const auto planned =
        test_planned_comparison(table, {.between = {{{1, 1, 1, 1}}, {{-1, 1}}, {{1, 1, 1}}}});
    ASSERT_TRUE(planned);
    EXPECT_NEAR(f_of(*planned).f.value(), 0.7466178, 5e-7);

    const MeansTable sexes = effect_means(table, effect(table, "2")).groups;
    EXPECT_NEAR(sexes.rows[0].means.value()[0], 73.7782, 5e-5);
    const MeansTable smoking = effect_means(table, effect(table, "1")).groups;
    const double smoking_means[] = {78.875, 73.81156, 73.6875, 74.98214};
    for (int level = 0; level < 4; ++level)
        EXPECT_NEAR(smoking.rows[level].means.value()[0], smoking_means[level], 5e-6);
}

// A cyclic 4 x 4 Latin square in its 64 cells, and 4 blocks of 3 of 4 treatments, one case a cell.
// A main effect meets an empty cell with every contrast, and so compares the means of its levels
// over the filled cells. R, anova(lm(Y ~ R + C + T)) for the square; for the blocks,
// anova(lm(Y ~ T + B)) and anova(lm(Y ~ B + T)), each main effect where it comes first. The
// interaction of blocks and treatments is then the residual of the additive model.
TEST(Effects, MainEffectsOfIncompleteDesignsCompareTheirLevelsOverTheFilledCells) {
    const struct {
        Study study;
        const char* label;
        double ss;
        std::int64_t df;
        bool averaged;
    } rows[] = {
        {latin_square(), "1", 1.5525, 3, true},
        {latin_square(), "2", 5.9725, 3, true},
        {latin_square(), "3", 119.2325, 3, true},
        {incomplete_blocks(), "1", 17.1025, 3, true},
        {incomplete_blocks(), "2", 29.65583, 3, true},
        {incomplete_blocks(), "12", 20.93667, 5, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.study.data + ' ' + row.label);
        const TestMatrices test = tested(row.study.table(), row.label);
        EXPECT_EQ(test.filled_cell_averages, row.averaged);
        EXPECT_NEAR(f_of(test).effect.ss, row.ss, 5e-6);
        EXPECT_EQ(f_of(test).effect.df, row.df);
        EXPECT_EQ(f_of(test).error.df, 0);
        EXPECT_FALSE(f_of(test).f);
    }
    // An interaction has no estimable part in the square, and no figures.
    const CellTable square = latin_square().table();
    const auto summary = *mnv_summarize_all_effects(square);
    ASSERT_EQ(summary.size(), 7U);
    for (std::size_t r = 0; r < summary.size(); ++r) {
        EXPECT_EQ(summary[r].filled_cell_averages, r < 3) << r;
        EXPECT_EQ(summary[r].refusal.has_value(), r >= 3) << r;
    }
    EXPECT_EQ(summary[6].refusal, Refusal::too_many_empty_cells);
}

// O'Brien and Kaiser without treatment 3 of gender 2. R, on the mean of the 15 occasions:
// anova(lm(y ~ treat + gender), lm(y ~ treat * gender)) has F(1, 8) = 5.6581; on the phase
// contrasts PRE - FUP and POST - FUP of the hourly means, anova.mlm of the same two models has
// Wilks' lambda .76339.
TEST(Effects, EmptyCellLeavesTheEstimablePartOfARepeatedMeasuresInteraction) {
    Study study = obrien();
    study.left_out = {{3, 2}};
    const CellTable table = study.table();
    EXPECT_NEAR(f_of(table, "12").f.value(), 5.6581, 5e-5);
    const TestMatrices phase = tested(table, "123");
    EXPECT_EQ(phase.hypothesis.df, 1);
    EXPECT_NEAR(multivariate_tests(phase)->wilks_lambda, 0.76339, 5e-6);
}

TEST(Effects, EmptyCellLetsNoMainEffectIntoAnInteraction) {
    std::vector<double> additive;
    for (int a = 1; a <= 3; ++a) {
        for (int b = 1; b <= 4; ++b) {
            for (int c = 1; c <= 2; ++c)
                additive.push_back(10 * a + 3 * b - 5 * c);
        }
    }
    additive.pop_back();
    const CellTable table =
        pairs_around({.between = {between("A", 3), between("B", 4), between("C", 2)}}, additive);
    for (const auto& [label, df] : {std::pair{"123", 5}, {"12", 5}, {"13", 1}, {"23", 2}}) {
        SCOPED_TRACE(label);
        const FTest interaction = f_of(table, label);
        EXPECT_EQ(interaction.effect.df, df);
        EXPECT_NEAR(interaction.effect.ss, 0, 1e-9);
    }
    // Both contrasts of A meet the empty cell at its third level; their difference does not.
    EXPECT_EQ(f_of(table, "1").effect.df, 1);
    EXPECT_EQ(f_of(table, "2").effect.df, 2);
    EXPECT_EQ(effect_means(table, effect(table, "12")).groups.rows[11].means.value()[0], 37);

    // With one cell no level has a filled cell to be compared with.
    const CellTable one = pairs_around({.between = {between("A", 2), between("B", 2)}}, {10});
    EXPECT_EQ(mnv_summarize_all_effects(one).refusal(), Refusal::too_many_empty_cells);
    // Half the cells: the filled level of A compares the levels of B, and A has no comparison.
    const auto half = mnv_summarize_all_effects(
        pairs_around({.between = {between("A", 2), between("B", 2)}}, {10, 13}));
    ASSERT_TRUE(half);
    EXPECT_EQ(half->at(0).refusal, Refusal::too_many_empty_cells);
    EXPECT_NEAR(half->at(1).univariate.value().effect.ss, 9, 1e-12);
    EXPECT_EQ(half->at(2).refusal, Refusal::too_many_empty_cells);
    const auto summary = mnv_summarize_all_effects(
        pairs_around({.between = {between("A", 2), between("B", 3)}}, {10, 12, 14, 20, 22}));
    ASSERT_TRUE(summary);
    // (10 + 12 + 14) / 3 - (20 + 22) / 2, with two cases behind each cell mean.
    EXPECT_TRUE(summary->at(0).filled_cell_averages);
    EXPECT_NEAR(summary->at(0).univariate.value().effect.ss, 81 / (1.0 / 6 + 1.0 / 4), 1e-9);
    EXPECT_EQ(summary->at(1).univariate.value().effect.df, 1);
}

TEST(Effects, ControlGroupAddsToTheErrorOnly) {
    const CellTable table =
        pairs_around({.between = {between("A", 2), between("B", 2)}, .control_group_code = 0},
                     {10, 12, 20, 22, 100});
    EXPECT_NEAR(f_of(table, "1").effect.ss, 200, 1e-10);
    EXPECT_EQ(f_of(table, "1").error.df, 5);
    const EffectMeans means = effect_means(table, effect(table, "1"));
    EXPECT_EQ(means.groups.rows[1].means.value()[0], 21);
    EXPECT_EQ(means.control_group.rows.at(0).means.value()[0], 100);
}

TEST(Effects, ErrorThatIsOnlyRoundingGivesNoF) {
    CellTable parallel(built({.within = {within(3)}, .dependent_count = 3}));
    for (const double base : {0.1, 0.7, 1.3, 2.9}) {
        parallel.add(0, std::vector{base, base + 0.3, base + 1.1});
    }
    const TestMatrices test = tested(parallel, "1");
    EXPECT_FALSE(f_of(test).f);
    EXPECT_FALSE(mnv_compute_epsilons(test));
    EXPECT_EQ(multivariate_tests(test).refusal(), Refusal::near_singular);

    const CellTable additive = pairs_around(
        {.between = {between("A", 2), randomised(between("B", 2))}}, {10.1, 10.4, 20.3, 20.6});
    EXPECT_FALSE(f_of(additive, "1").f);
}

std::vector<Study> all_studies() {
    return {anorexia(), coop(),    moore(),
            obrien(),   pottery(), obrien_post({"PRE1", "PRE2", "PRE3"}, CovariateKind::changing)};
}

double statistic(const SummaryRow& row) {
    return row.univariate ? row.univariate->f.value() : row.multivariate.value().rao.value().f;
}

TEST(Summary, IsUnchangedByShiftingAndRescaling) {
    for (const Study& study : all_studies()) {
        const auto plain = *mnv_summarize_all_effects(study.table());
        for (const auto& [scale, shift] : {std::pair{1.0, 1e9}, {1e-12, 0.0}, {1e12, 0.0}}) {
            const auto moved = *mnv_summarize_all_effects(study.table(scale, shift));
            for (std::size_t r = 0; r < plain.size(); ++r) {
                ASSERT_EQ(moved[r].refusal, plain[r].refusal);
                if (plain[r].refusal) continue;
                EXPECT_NEAR(statistic(moved[r]) / statistic(plain[r]), 1, 1e-5)
                    << study.data << " effect " << effect_label(plain[r].factors) << ' ' << scale;
            }
        }
    }
}

TEST(Summary, EachRowIsItsSingleTest) {
    for (const Study& study : all_studies()) {
        const CellTable table = study.table();
        for (const SummaryRow& row : *mnv_summarize_all_effects(table)) {
            const std::string label = effect_label(row.factors);
            if (study.data == coop().data && label == "12") {
                EXPECT_EQ(row.refusal, Refusal::not_estimable);
            } else if (table.design().measures() == 1) {
                EXPECT_EQ(row.univariate.value().p.value(), f_of(table, label).p);
            } else {
                EXPECT_EQ(statistic(row), multivariate_tests(tested(table, label))->rao->f);
            }
        }
    }
}

TEST(Summary, StopsAtABreak) {
    const auto two_only = [](int done, int) { return done < 2; };
    EXPECT_EQ(mnv_summarize_all_effects(obrien().table(), two_only)->size(), 2U);
}

TEST(DiscriminantFunctions, OfADiagonalProblem) {
    const auto functions = [](const Matrix& hypothesis) {
        return *discriminant_functions({.hypothesis = {SymmetricMatrix(hypothesis), 2},
                                        .error = {SymmetricMatrix(Matrix{{4, 0}, {0, 4}}), 9},
                                        .transformation = {.measures = 2}});
    };
    const auto two = functions({{4, 0}, {0, 16}});
    ASSERT_EQ(two.size(), 2U);
    EXPECT_NEAR(two[0].root, 4, 1e-12);
    EXPECT_NEAR(two[0].percent, 80, 1e-10);
    EXPECT_NEAR(two[0].raw[1], 1.5, 1e-12);
    EXPECT_NEAR(two[0].standardized[1], 1, 1e-12);
    EXPECT_NEAR(two[1].cumulative_percent, 100, 1e-10);
    EXPECT_EQ(functions({{1, -1}, {-1, 1}}).size(), 1U);
    EXPECT_TRUE(functions({{0, 0}, {0, 0}}).empty());
}

// The roots must give back R's Wilks' lambda, and the site means the variation that a root states.
TEST(DiscriminantFunctions, AccountForTheMultivariateTest) {
    const CellTable table = pottery().table();
    const TestMatrices site = tested(table, "1");
    const auto functions = *discriminant_functions(site);
    ASSERT_EQ(functions.size(), 2U);  // the third root, 0.0275, is under 0.1 % of the sum
    const double third =
        functions[0].root * (100 - functions[1].cumulative_percent) / functions[0].percent;
    EXPECT_NEAR(1 / ((1 + functions[0].root) * (1 + functions[1].root) * (1 + third)), 0.01230091,
                1e-8);

    Moments scores(2);
    for (const MeansRow& row :
         discriminant_means(table, effect(table, "1"), site, functions).groups.rows) {
        scores.add(row.means.value(), row.observations);
    }
    EXPECT_NEAR(scores.sscp()(0, 0) / 22, functions[0].root, 1e-9);
    EXPECT_NEAR(scores.sscp()(0, 1), 0, 1e-9);
}

}  // namespace
}  // namespace zem::anova
