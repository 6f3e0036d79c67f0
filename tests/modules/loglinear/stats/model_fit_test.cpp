// The figures for the public data sets are those of stats::loglin in R 4.2.2.

#include "modules/loglinear/stats/model_fit.hpp"

#include <gmock/gmock.h>

#include "fixtures.hpp"

namespace zem::loglinear {
namespace {

using enum CellStatistic;
using testing::DoubleEq;
using testing::Each;
using testing::ElementsAre;

// Hands back a fit that has already been iterated, ready for its tests and tables. The check is an
// EXPECT because the ASSERT macros of GoogleTest need a function that returns void.
ModelFit converged(const Table& counts, std::string_view formula, const FitSettings& settings,
                   const StructuralZeros& zeros = {}) {
    ModelFit fit(counts, model_of(formula), settings, zeros);
    EXPECT_EQ(fit.iterate().status, IpfStatus::fitted);
    return fit;
}

TEST(ModelFit, HairAndEyeColourWithEveryCellTable) {
    const ModelFit fit = converged(haireye_table(), "12 13 23", {.delta = 0});
    const GoodnessOfFit tests = fit.tests();
    EXPECT_NEAR(tests.likelihood_ratio.chi_square, 6.76125, 0.002);
    EXPECT_NEAR(tests.pearson.chi_square, 6.869027, 0.002);
    // The model lacks only the three-factor effect, which has 3 x 3 x 1 = 9 df.
    EXPECT_EQ(tests.likelihood_ratio.df, 9);
    EXPECT_NEAR(tests.likelihood_ratio.p, 0.661961, 0.0005);
    EXPECT_NEAR(tests.pearson.p, 0.650753, 0.0005);
    EXPECT_NEAR(cell_of(fit.table(fitted), {1, 1, 1}), 32.792441, 0.01);
    EXPECT_NEAR(cell_of(fit.table(residual), {4, 2, 1}), -4.501253, 0.01);
    EXPECT_NEAR(cell_of(fit.table(standardized_residual), {4, 1, 2}), -0.47669, 0.002);
    EXPECT_NEAR(cell_of(fit.table(CellStatistic::lr_component), {2, 1, 1}), 0.961521, 0.02);
    EXPECT_NEAR(cell_of(fit.table(freeman_tukey), {3, 3, 1}), 0.120053, 0.002);
}

TEST(ModelFit, DeltaIsAddedByDefault) {
    const ModelFit fit = converged(caith_table(), "1 2", {});
    EXPECT_NEAR(fit.tests().likelihood_ratio.chi_square, 1213.562163, 0.01);
    EXPECT_NEAR(fit.tests().pearson.chi_square, 1235.783435, 0.01);
    EXPECT_EQ(fit.tests().pearson.df, 12);
    // The observed table includes the delta of 0.5: a count of 38 is shown as 38.5.
    EXPECT_EQ(cell_of(fit.table(observed), {2, 1}), 38.5);
    EXPECT_NEAR(cell_of(fit.fitted(), {2, 1}), 38.448027, 0.01);
    EXPECT_NEAR(cell_of(fit.table(standardized_residual), {4, 2}), -10.883267, 0.002);
}

TEST(ModelFit, PearsonIncludesEmptyCells) {
    // An empty cell adds nothing to the likelihood ratio, as its term is 0 ln 0, but it adds its
    // whole fitted value e to Pearson's sum, (0 - e)^2 / e = e.
    const GoodnessOfFit tests = converged(birthwt_table(), "12 13 14 23", {.delta = 0}).tests();
    EXPECT_NEAR(tests.likelihood_ratio.chi_square, 12.410872, 0.002);
    EXPECT_NEAR(tests.pearson.chi_square, 10.276875, 0.002);
    EXPECT_EQ(tests.pearson.df, 12);
    EXPECT_NEAR(tests.likelihood_ratio.p, 0.413271, 0.0005);
    EXPECT_NEAR(tests.pearson.p, 0.591685, 0.0005);
}

TEST(ModelFit, StructuralZerosStayEmptyAndCostDegreesOfFreedom) {
    const Table counts = quine_table();
    const ModelFit fit = converged(counts, "1 23 24", {}, structural_zero_candidates(counts));
    const GoodnessOfFit tests = fit.tests();
    EXPECT_NEAR(tests.likelihood_ratio.chi_square, 19.260889, 0.002);
    EXPECT_NEAR(tests.pearson.chi_square, 19.42379, 0.002);
    // The table has 2 x 2 x 4 x 2 = 32 cells, of which 4 are structural zeros. The model has 1
    // constant, 6 main-effect and 3 + 1 interaction parameters, so 28 - 11 = 17 df are left.
    EXPECT_EQ(tests.likelihood_ratio.df, 17);
    EXPECT_NEAR(tests.likelihood_ratio.p, 0.313765, 0.0005);
    EXPECT_NEAR(tests.pearson.p, 0.304756, 0.0005);
    EXPECT_NEAR(cell_of(fit.fitted(), {1, 1, 1, 1}), 2.041791, 0.005);
    EXPECT_NEAR(cell_of(fit.fitted(), {2, 2, 4, 1}), 7.875, 0.005);
    for (const CellStatistic statistic : {observed, fitted, residual, standardized_residual,
                                          CellStatistic::lr_component, freeman_tukey}) {
        // Delta is not added to a structural zero, so even its observed value is 0, like the other
        // five statistics.
        EXPECT_EQ(cell_of(fit.table(statistic), {1, 2, 4, 2}), 0.0);
    }
}

// R 4.2.2: glm(Freq ~ (.)^2, poisson) on the 28 cells that are not crew children.
TEST(ModelFit, CellsThatAreNotFittedDoNotCountInTheDegreesOfFreedom) {
    const Table counts = titanic_table();
    const FitSettings tight{.criterion = 0.0001};
    // Crew is level 3 of class and children are level 0 of age. With strides 1, 4, 8 and 16, sex
    // and survival add 4 and 16: 3, 3 + 4, 3 + 16 and 3 + 4 + 16. The loop below confirms these
    // places against the data.
    const StructuralZeros crew_children{3, 7, 19, 23};
    for (const std::size_t cell : crew_children) {
        ASSERT_EQ(counts[cell], 0.0);
    }
    // The same four cells drop out in two ways. In the first case they are named as structural
    // zeros, so none is counted in an empty margin; in the second, without delta, the class by age
    // margin is empty there and the fit finds them itself. The chi-squares differ because only the
    // first case adds delta.
    const struct {
        FitSettings settings;
        StructuralZeros zeros;
        double g2, x2;
        std::size_t in_empty_margins;
    } cases[] = {
        {tight, crew_children, 107.8629, 103.7105, 0},
        {{.delta = 0, .criterion = 0.0001}, {}, 116.5880, 109.6462, 4},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.zeros.size());
        const ModelFit fit = converged(counts, "12 13 14 23 24 34", each.settings, each.zeros);
        const GoodnessOfFit tests = fit.tests();
        EXPECT_NEAR(tests.likelihood_ratio.chi_square, each.g2, 0.0005);
        EXPECT_NEAR(tests.pearson.chi_square, each.x2, 0.0005);
        // Of 28 fitted cells, 1 + 6 + 12 = 19 parameters less the one for crew children leave 10
        // df.
        EXPECT_EQ(tests.likelihood_ratio.df, 10);
        EXPECT_EQ(tests.pearson.df, 10);
        EXPECT_EQ(fit.empty_margin_cells(), each.in_empty_margins);
    }
}

TEST(ModelFit, ConstantAndSaturatedModels) {
    ModelFit constant({TableShape({2, 2}), {1, 2, 3, 6}}, {}, {.delta = 0});
    // A model without classes has no margin to adjust, so no cycle is run and each cell is the
    // mean, 12 / 4 = 3.
    EXPECT_EQ(constant.iterate().cycles, 0);
    EXPECT_THAT(constant.fitted().values(), Each(3.0));

    const ModelFit saturated = converged(haireye_table(), "123", {.delta = 0.3});
    // The saturated model must return the counts themselves, so the comparison is exact even with
    // a delta of 0.3.
    EXPECT_THAT(saturated.table(residual).values(), Each(0.0));
    EXPECT_EQ(saturated.tests().likelihood_ratio.chi_square, 0.0);
    EXPECT_EQ(saturated.tests().likelihood_ratio.p, 1.0);
}

TEST(ModelFit, AnEmptyMarginIsFittedAsZeros) {
    // The first factor has the margins 30, 0, 70 and the second 40, 60, so the first cell is 30 x
    // 40 / 100 = 12. The empty middle level must come out as 0 and not as a division of 0 by 0.
    const ModelFit fit =
        converged({TableShape({3, 2}), {10, 0, 30, 20, 0, 40}}, "1 2", {.delta = 0});
    EXPECT_THAT(fit.fitted().values(),
                ElementsAre(DoubleEq(12), 0, DoubleEq(28), DoubleEq(18), 0, DoubleEq(42)));
    // Each fitted cell is 2 off: 4/12 + 4/28 + 4/18 + 4/42 = 50/63.
    EXPECT_NEAR(fit.tests().pearson.chi_square, 50.0 / 63, 1e-12);
}

TEST(ModelFit, AHugeCellDoesNotHideTheLackOfFitOfTheOthers) {
    // Doubles near 1e15 are 0.125 apart, so rounding at the huge cell could swamp terms of this
    // size in a careless sum.
    const Table counts(TableShape({2, 2}), {1e15, 1e8, 1e8, 15});
    const GoodnessOfFit tests = converged(counts, "1 2", {.delta = 0, .criterion = 0.9}).tests();
    // The small cell is fitted as 10: 2 (15 ln 1.5 - 5), and 25 / 10.
    EXPECT_NEAR(tests.likelihood_ratio.chi_square, 2.163953, 1e-5);
    EXPECT_NEAR(tests.pearson.chi_square, 2.5, 1e-5);
}

// R 4.2.2: loglin(Titanic, combn(4, 2, simplify = FALSE), eps = 0.01) reports 13 iterations.
TEST(ModelFit, TheCyclesOfAContinuedFitAreThoseOfTheWholeFit) {
    ModelFit fit(titanic_table(), model_of("12 13 14 23 24 34"),
                 {.delta = 0, .max_iterations = 10});
    std::vector<int> told;
    // The limit of 10 holds for one call of iterate. The next call goes on from the values reached
    // and numbers its cycles from 11, both in the callback and in the result.
    EXPECT_EQ(fit.iterate().cycles, 10);
    const IpfResult result = fit.iterate([&](int cycle) {
        told.push_back(cycle);
        return true;
    });
    EXPECT_EQ(result.status, IpfStatus::fitted);
    EXPECT_EQ(result.cycles, 13);
    EXPECT_THAT(told, ElementsAre(11, 12, 13));
    EXPECT_NEAR(fit.tests().likelihood_ratio.chi_square, 116.588, 0.0005);
    EXPECT_NEAR(fit.tests().pearson.chi_square, 109.6429, 0.0005);
}

TEST(ModelFit, MoreIterationsGoOnFromTheValuesReached) {
    ModelFit fit(admit_table(), model_of("12 13 23"), {.max_iterations = 3});
    // The callback returns false at cycle 2 and stops the fit there.
    EXPECT_EQ(fit.iterate([](int cycle) { return cycle < 2; }).status, IpfStatus::stopped);
    IpfResult result = fit.iterate();
    EXPECT_EQ(result.status, IpfStatus::not_converged);
    // The 2 cycles before the stop and the 3 that a call may run make 5.
    EXPECT_EQ(result.cycles, 5);
    // The bound on the rounds keeps a fit that never converges from looping for ever.
    for (int round = 0; round < 10 && result.status == IpfStatus::not_converged; ++round) {
        result = fit.iterate();
    }
    EXPECT_EQ(result.status, IpfStatus::fitted);
    EXPECT_NEAR(fit.tests().likelihood_ratio.chi_square, 19.833447, 0.002);
}

TEST(Ipf, TheCriterionMustBeUndercut) {
    // The first cycle finds the margin 6, 2 fitted as 4, 4.
    const Table counts(TableShape({2, 2}), {3, 1, 3, 1});
    const auto cycles = [&](double criterion) {
        return ModelFit(counts, model_of("1"), {.delta = 0, .criterion = criterion})
            .iterate()
            .cycles;
    };
    // The largest difference in the first cycle is 6 - 4 = 2. A criterion of 2.0 is only equalled,
    // so a second cycle runs; 2.001 is undercut at once.
    EXPECT_EQ(cycles(2.0), 2);
    EXPECT_EQ(cycles(2.001), 1);
}

TEST(Ipf, RefusesWhatItCannotFit) {
    const auto status = [](const Table& counts, std::string_view formula) {
        return ModelFit(counts, model_of(formula), {}).iterate().status;
    };
    // The margin 123 takes 25 x 25 x 4 = 2500 cells and still has room; the 4 cells of margin 3 on
    // top are too many. Class 14 names a factor that this table does not have.
    const Table largest(TableShape({25, 25, 4}), 1.0);
    EXPECT_EQ(status(largest, "123"), IpfStatus::fitted);
    EXPECT_EQ(status(largest, "123 3"), IpfStatus::no_space);
    EXPECT_EQ(status(largest, "14"), IpfStatus::bad_class);
    EXPECT_EQ(status({TableShape({2, 2}), {1, -1, 1, 1}}, "1"), IpfStatus::bad_table);
}

}  // namespace
}  // namespace zem::loglinear
