/*
 * Fits small samples held in memory and checks the status of fits that must fail, the control of
 * iterations by the hooks, and figures that follow by hand or from R. Most tests alter a copy of
 * TRIAL with changed and pass it to estimate, which wraps the cases in hooks and runs
 * srg_estimate; status_of then gives the failure, or nothing for a success. Some tests call the
 * fitting functions directly, to reach the checks those make themselves or to see a single fit
 * without its null model.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "fixtures.hpp"
#include "modules/survival_regression/stats/cox.hpp"
#include "modules/survival_regression/stats/exponential.hpp"
#include "modules/survival_regression/stats/inference.hpp"
#include "modules/survival_regression/stats/normal.hpp"
#include "modules/survival_regression/stats/normal_hazard.hpp"

namespace zem::regression {
namespace {

using enum RegressionStatus;
using testing::AnyOf;
using testing::DoubleNear;
using testing::ElementsAre;

// Twelve cases in order of time, ten of them deaths, with a tie at 9. The first predictor is 0 or
// 1 and splits the cases six and six, which the tests on groups without deaths rely on. The second
// runs from 1 to 9 with a mean of 56/12.
const Cases TRIAL{{3, true, {1, 4}},  {5, true, {1, 2}},  {6, false, {0, 7}}, {8, true, {0, 5}},
                  {9, true, {1, 9}},  {9, true, {0, 1}},  {12, true, {1, 3}}, {14, false, {1, 6}},
                  {17, true, {0, 8}}, {21, true, {0, 2}}, {25, true, {1, 5}}, {30, true, {0, 4}}};

// The cases are taken by value, so the caller's stay as they were and TRIAL can be used again by
// the next test.
template <class Change>
Cases changed(Cases cases, Change change) {
    for (Observation& observation : cases) {
        change(observation);
    }
    return cases;
}

Outcome<RegressionResult> estimate(RegressionModel model, const Cases& cases,
                                   RegressionOptions options = {}) {
    return srg_estimate({.model = model, .options = options}, reading(model, cases));
}

TEST(Estimation, CollinearPredictorsAreSingularInAnyUnits) {
    for (const auto model : ALL_MODELS) {
        // The same data in units 18 powers of ten apart: the pair of predictors must pass at each
        // scale, and the dependent third must be found at each, so no absolute threshold will do.
        for (const double unit : {1e-9, 1.0, 1e9}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(model) << ' ' << unit);
            Cases cases = changed(TRIAL, [&](Observation& o) { o.predictors[1] *= unit; });
            EXPECT_EQ(status_of(estimate(model, cases)), std::nullopt);

            cases = changed(cases, [&](Observation& o) {
                // The second predictor already carries the unit, so only the first is multiplied
                // by it here. Both terms then have the same scale.
                const double sum = 0.3 * unit * o.predictors[0] + 0.7 * o.predictors[1];
                // Rounding to float leaves a relative error of up to about 6e-8, so the dependence
                // is only approximate, and the check for singularity has to allow for that.
                o.predictors.push_back(static_cast<float>(sum));
            });
            EXPECT_EQ(status_of(estimate(model, cases)), singular);
        }
    }
}

TEST(Estimation, APredictorFarFromZeroChangesOnlyTheConstant) {
    // A predictor like a calendar year: its spread stays between 1 and 9 while its values lie near
    // 1983. The shift should be taken up by the constant alone.
    const Cases years = changed(TRIAL, [](Observation& o) { o.predictors[1] += 1983; });
    for (const auto model : ALL_MODELS) {
        // A model without a constant has nothing to take up the shift.
        if (!has_constant(model)) continue;
        SCOPED_TRACE(static_cast<int>(model));
        const auto outcome = estimate(model, years);
        ASSERT_EQ(status_of(outcome), std::nullopt);
        const Fit& fit = std::get<RegressionResult>(outcome).fit;
        const Fit near_zero = std::get<RegressionResult>(estimate(model, TRIAL)).fit;
        EXPECT_NEAR(fit.log_likelihood, near_zero.log_likelihood, 1e-6);
        EXPECT_NEAR(fit.parameters[1], near_zero.parameters[1], 1e-4);
        // Compared as a ratio, so that the tolerance is relative to the variance.
        EXPECT_NEAR(fit.covariance(1, 1) / near_zero.covariance(1, 1), 1, 1e-3);

        const Cases with_age = changed(years, [](Observation& o) {
            // The third predictor is the year less the year of birth, and so depends on the other
            // two. For the case with time 5 the year is 1985, born is 1961.1 and the age 23.9. The
            // differences are small beside the values, which makes the dependence hard to tell
            // from rounding.
            const double born = 1960.1 + std::fmod(o.time, 4);
            o.predictors = {o.predictors[1], born, o.predictors[1] - born};
        });
        EXPECT_EQ(status_of(estimate(model, with_age)), singular);
        // Deaths are left only where the first predictor is 1, so the other group has none and its
        // coefficient has no finite estimate.
        const Cases survivors =
            changed(years, [](Observation& o) { o.complete = o.predictors[0] == 1; });
        // The options are a coarse criterion of 0.5 and up to 100 iterations. Even so, a
        // coefficient that drifts off must not pass for one that has converged.
        EXPECT_EQ(status_of(estimate(model, survivors, {0.5, 100})), unbounded_estimate);
    }
}

TEST(Estimation, NoDeathsGiveNoFigures) {
    const Cases cases = changed(TRIAL, [](Observation& o) { o.complete = false; });
    for (const auto model : ALL_MODELS) {
        EXPECT_EQ(status_of(estimate(model, cases)), too_few_uncensored);
    }
    // Called directly, the fitting functions answer with statuses of their own, which differ from
    // the one that srg_estimate gives for all models above.
    EXPECT_EQ(status_of(srg_fit_cox(cases, std::vector{0.0, 0.0}, {})), singular);
    EXPECT_EQ(status_of(srg_fit_exponential(cases, {})), fewer_uncensored_than_predictors);
    EXPECT_EQ(status_of(srg_fit_normal_em(cases, {}, {})), fewer_uncensored_than_parameters);
}

// More iterations would never help, and so none is run.
TEST(Estimation, AGroupWithoutDeathsIsNamedBeforeTheFirstIteration) {
    for (const auto model : ALL_MODELS) {
        // The value of the first predictor whose group is left without deaths; both groups take
        // their turn.
        for (const double survivors : {0, 1}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(model) << ' ' << survivors);
            Cases cases = changed(TRIAL, [&](Observation& o) {
                o.complete = o.predictors[0] != survivors;
                // The group variable moves to index 1, so the predictor named in the failure
                // cannot be right just by being 0. The swap has to follow the line above, which
                // still reads the group at index 0.
                std::swap(o.predictors[0], o.predictors[1]);
            });
            EstimationHooks hooks = reading(model, cases);
            // A hook that refuses to go on would turn the first iteration into user_break. Any
            // other status therefore shows that the fit ended before it.
            hooks.on_iteration = [](const Iteration&) { return false; };
            const auto outcome = srg_estimate({.model = model}, hooks);
            EXPECT_EQ(status_of(outcome), unbounded_estimate);
            EXPECT_EQ(std::get<Failure>(outcome).predictor, 1);
        }
    }
}

// Each death has the shortest time of those at risk, and the partial likelihood rises for ever as
// the coefficient of that time falls.
TEST(Estimation, APredictorThatOrdersTheDeathsGrowsWithoutBound) {
    const Cases cases = changed(TRIAL, [](Observation& o) { o.predictors = {o.time}; });
    EXPECT_EQ(status_of(estimate(RegressionModel::cox, cases)), unbounded_estimate);
    // In the normal model the time is predicted by itself, so the deaths are fitted exactly and
    // leave no spread for sigma.
    EXPECT_EQ(status_of(estimate(RegressionModel::normal, cases)), singular);
}

TEST(Estimation, ACoefficientOfZeroConverges) {
    // Each value of x gets the same four times, so the slope is exactly 0. A criterion relative to
    // the size of the coefficient alone could hardly be met there.
    Cases cases;
    for (const double x : {0.1, 0.7, 1.9}) {
        for (const double time : {1.3, 2.0, 4.1, 7.7}) {
            cases.push_back({time, true, {x}});
        }
    }
    for (const auto model : ALL_MODELS) {
        EXPECT_NEAR(std::get<RegressionResult>(estimate(model, cases)).fit.parameters[0], 0, 1e-12);
    }
    // Parameter 1 is the constant. With a slope of 0 it is the log of the mean time, (1.3 + 2.0 +
    // 4.1 + 7.7) / 4 = 3.775.
    EXPECT_NEAR(std::get<Fit>(srg_fit_exponential(cases, {})).parameters[1], std::log(3.775),
                1e-12);
}

TEST(Estimation, EveryModelCanBeBrokenOff) {
    for (const auto model : ALL_MODELS) {
        EstimationHooks hooks = reading(model, TRIAL);
        // Goes on after iteration 1 and breaks the fit off at iteration 2.
        hooks.on_iteration = [](const Iteration& row) { return row.number < 2; };
        EXPECT_EQ(status_of(srg_estimate({.model = model}, hooks)), user_break);
    }
}

TEST(Estimation, OnlyTheExponentialFitStopsAtTheMaximumAndCannotResume) {
    for (const auto model : ALL_MODELS) {
        int last = 0;
        bool asked = false;
        EstimationHooks hooks = reading(model, TRIAL);
        // Records the number and goes on, as the numbers compared here are above 0.
        hooks.on_iteration = [&](const Iteration& row) { return (last = row.number) > 0; };
        // Answers false the first time, as exchange returns the old value, and notes that the
        // question was put. The fit therefore ends with its limit status instead of resuming.
        hooks.should_resume = [&] { return std::exchange(asked, true); };
        const auto status = status_of(srg_estimate({model, {0.00001, 1}}, hooks));

        const bool exponential = model == RegressionModel::exponential;
        EXPECT_EQ(status, exponential ? exponential_iteration_limit : iteration_limit);
        // With a maximum of 1 the exponential fit ends at iteration 1, while the others report
        // iteration 2 as their last.
        EXPECT_EQ(last, exponential ? 1 : 2);
        EXPECT_EQ(asked, !exponential);
    }
}

TEST(Estimation, StrataComeBeforeThePooledPassAndAFailingOneEndsIt) {
    std::vector<std::optional<int>> passes;
    const auto read = [&](std::optional<int> code) -> Outcome<Sample> {
        passes.push_back(code);
        if (code == 9) return Failure{too_few_cases};
        // The hooks from reading ignore the code, so each stratum gets all of TRIAL. Only the
        // order of the passes matters here.
        return reading(RegressionModel::cox, TRIAL).read_sample(code);
    };
    const auto result = srg_estimate({.strata = {4, -1, 2}}, {.read_sample = read});
    // The strata are read in the order given, not sorted, and the pooled pass, which has no code,
    // comes last.
    EXPECT_THAT(passes, ElementsAre(4, -1, 2, std::nullopt));
    EXPECT_FALSE(compare_strata(std::get<RegressionResult>(result)).value().test);

    // The second run adds to the same list, so it is emptied first. Code 9 fails, and neither
    // stratum 2 nor the pooled cases are read after it.
    passes.clear();
    EXPECT_EQ(status_of(srg_estimate({.strata = {9, 2}}, {.read_sample = read})), too_few_cases);
    EXPECT_THAT(passes, ElementsAre(9));
}

// x'b is taken about the mean of the second predictor, 4 2/3, which lies 4 1/3 below its largest.
TEST(Cox, StartValuesOutOfRangeAreRefusedBeforeTheFirstIteration) {
    const auto never = [](const Iteration&) { return false; };
    EXPECT_EQ(status_of(srg_fit_cox(TRIAL, std::vector{0.0, 17.4}, {}, never)),
              likelihood_not_computable);
    // 17.2 times 4 1/3 is 74.5 and is accepted, so the hook gets to break the fit off; 17.4 times
    // 4 1/3 is 75.4 and is refused above. The limit lies between the two.
    EXPECT_EQ(status_of(srg_fit_cox(TRIAL, std::vector{0.0, 17.2}, {}, never)), user_break);
}

TEST(Cox, CasesCensoredAtADeathAreAtRiskWhateverTheirOrder) {
    const Cases cases{{2, false, {0}}, {2, true, {1}}, {2, true, {0}},
                      {2, false, {1}}, {1, true, {0}}, {3, true, {1}}};
    // At time 1 all six cases are at risk. At time 2 five are, for each of the two tied deaths, as
    // the cases censored at 2 still count. At time 3 one is left.
    EXPECT_NEAR(cox_null_log_likelihood(cases), -std::log(6 * 5 * 5 * 1), 1e-12);
}

TEST(Normal, WithoutCensoringItIsLeastSquaresAtOnce) {
    const Cases cases{{1, true, {0}}, {3, true, {0}}, {5, true, {1}}, {7, true, {1}}};
    const auto never = [](const Iteration&) { return false; };
    // The group means are 2 and 6, which gives the slope 4 and the constant 2. All residuals are 1
    // or -1, so sigma is 1 with the sum of squares divided by n = 4. The hook would break off any
    // iteration, so the fit must be found without one.
    const Fit fit = std::get<Fit>(srg_fit_normal_em(cases, {}, {}, never));
    EXPECT_THAT(fit.parameters,
                ElementsAre(DoubleNear(4, 1e-12), DoubleNear(2, 1e-12), DoubleNear(1, 1e-12)));
    // The variance of sigma is sigma squared over 2n, here 1/8.
    EXPECT_NEAR(fit.covariance(2, 2), 1.0 / 8, 1e-12);
    // Without the predictor the mean is 4 and the squares sum to 20, so sigma squared is 20/4.
    EXPECT_NEAR(srg_fit_normal_null(cases, {}).value().sigma, std::sqrt(5), 1e-12);

    Cases three_deaths = cases;
    // Three deaths are just enough for slope, constant and sigma. The second case censored below
    // leaves two, one too few.
    three_deaths[0].complete = false;
    EXPECT_EQ(status_of(srg_fit_normal_em(three_deaths, {}, {})), std::nullopt);
    three_deaths[3].complete = false;
    EXPECT_EQ(status_of(srg_fit_normal_em(three_deaths, {}, {})), fewer_uncensored_than_parameters);
}

// Two deaths before eight censored times, where EM alone takes 65 iterations to settle. R's
// survreg(Surv(t, d) ~ 1, dist = "gaussian") with t = c(1, 2, 3 + (0:7) / 100), d = c(1, 1, 0 *
// 1:8), its log-likelihood without the 2 pi term.
TEST(Normal, TheNullModelReachesItsMaximumWhateverTheLimit) {
    Cases cases{{1, true, {}}, {2, true, {}}};
    for (int i = 0; i < 8; ++i)
        cases.push_back({3.0 + i * 0.01, false, {}});
    // The limit of the options does not cut the null fit short: 1 and 50 must give the same
    // figures.
    for (const int limit : {1, 50}) {
        const NormalNullModel null = srg_fit_normal_null(cases, {.max_iterations = limit}).value();
        EXPECT_NEAR(null.mean, 4.92750661560, 5e-7);
        EXPECT_NEAR(null.sigma, 2.34779048225, 5e-7);
        EXPECT_NEAR(null.log_likelihood, -5.77050929672, 5e-8);
    }
}

// R's survival::survreg(dist = "gaussian") on the times as they stand in TRIAL.
TEST(Normal, TimesInALargeUnitGiveTheSameFit) {
    const Cases cases = changed(TRIAL, [](Observation& o) { o.time /= 1e6; });
    const auto result = std::get<RegressionResult>(estimate(RegressionModel::normal, cases));
    EXPECT_THAT(result.fit.parameters,
                ElementsAre(DoubleNear(-5.337374e-6, 5e-9), DoubleNear(0.591261e-6, 1e-9),
                            DoubleNear(14.811364e-6, 5e-9), DoubleNear(7.937479e-6, 5e-9)));
    // Each log-likelihood moves by the ten deaths times the log of the unit. The shift cancels in
    // the difference, which can be compared with R's figure for the original times.
    EXPECT_NEAR(result.fit.log_likelihood - result.null_log_likelihood, 0.6682286, 1e-5);
}

// With one 0/1 predictor each group's mean is its time per death.
TEST(Exponential, ASmallGroupThatDiesEarlyIsFitted) {
    // The times of TRIAL add up to 159 with ten deaths, 15.9 per death. The two cases added below
    // have 0.02 over two deaths, 0.01 each, so the slope is the log of a ratio of about 1 to 1590.
    Cases cases = changed(TRIAL, [](Observation& o) { o.predictors = {0}; });
    cases.push_back({0.004, true, {1}});
    cases.push_back({0.016, true, {1}});
    const auto outcome = srg_fit_exponential(cases, {});
    ASSERT_EQ(status_of(outcome), std::nullopt);
    EXPECT_THAT(
        std::get<Fit>(outcome).parameters,
        ElementsAre(DoubleNear(std::log(0.01 / 15.9), 1e-3), DoubleNear(std::log(15.9), 1e-3)));
}

// Expected values from the complementary error function, and at 40 from the asymptotic series.
TEST(Normal, HazardAndLogTailHoldFarFromTheFit) {
    // Each row holds z, the hazard and the log of the upper tail. At 0 the tail is 1/2, so the
    // hazard is 0.3989 / 0.5 = 0.7979. At 40 the tail is about e^-805, too small for a double, and
    // so its log cannot be taken from the tail itself.
    const double table[][3] = {{-40, 0, 0},
                               {-2, 0.0552478627, -0.0230129093},
                               {0, 0.7978845608, -0.6931471806},
                               {3.9, 4.1303653209, -9.9423043917},
                               {4, 4.2256071445, -10.3601014865},
                               {12, 12.0822141753, -75.4106730016},
                               {40, 40.0249688472, -804.6084420138}};
    for (const auto& [z, hazard, log_tail] : table) {
        EXPECT_NEAR(srg_inverse_mills_ratio(z), hazard, 1e-7) << z;
        EXPECT_NEAR(log_normal_upper_tail(z), log_tail, 1e-7) << z;
    }
}

TEST(Inference, FiguresThatCannotBeComputedAreEmpty) {
    RegressionResult result{.fit = {{85, 1}, SymmetricMatrix(2), -10}, .null_log_likelihood = -10};
    // The standard error is 5 and t is 85 / 5 = 17. The exponent stays empty although a double
    // could hold e^85. The second variance is left as constructed and gives neither a standard
    // error nor t.
    result.fit.covariance(0, 0) = 25;
    const auto rows = parameter_estimates(result.fit);
    EXPECT_EQ(rows[0].t_value, 17);
    EXPECT_FALSE(rows[0].exponent);
    EXPECT_FALSE(rows[1].standard_error);
    EXPECT_FALSE(rows[1].t_value);
    // Both log-likelihoods are -10, so there is no gain to test.
    EXPECT_FALSE(test_against_null_model(result));

    // An infinite variance must not give a t of 0.
    result.fit.covariance(1, 1) = HUGE_VAL;
    EXPECT_FALSE(parameter_estimates(result.fit)[1].t_value);
}

}  // namespace

}  // namespace zem::regression
