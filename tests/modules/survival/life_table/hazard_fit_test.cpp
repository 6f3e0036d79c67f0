/*
 * Checks the hazard models fitted to life tables, each under several weightings, against figures
 * from R, hand calculations and tables chosen to break a fit. LifeTableFits computes from one
 * table, and of() picks the fit of one model and weighting. Parameters, curves and goodness of fit
 * can be absent separately, so a fit may have estimates and still be unusable. In the small tables
 * a row gives the start of an interval, those who leave alive and those who die, followed by the
 * number at the start.
 */
#include "modules/survival/life_table/stats/hazard_fit.hpp"

#include <cmath>

#include "tests/support/life_tables.hpp"

namespace zem::survival {
namespace {

using enum HazardModel;
using enum Weighting;

// The figures of the next two tests: stats::lm on the interval hazards, R 4.2.2.

TEST(HazardFits, OfRawTimesMatchR) {
    const LifeTableFits fits(lung_table());
    const HazardFit& constant = fits.of(exponential, inverse_variance);
    EXPECT_NEAR(constant.parameters.value().lambda.value, 0.0021422332, 1e-6);
    EXPECT_NEAR(constant.goodness.value().chi_square, 20.643377, 0.01);
    EXPECT_EQ(constant.goodness.value().df, 9);
    EXPECT_NEAR(constant.goodness.value().p.value(), 0.014331541, 0.0002);

    EXPECT_NEAR(fits.of(linear, exposure_time).goodness.value().log_likelihood, -395.59343, 0.01);
    EXPECT_NEAR(fits.of(gompertz, equal).parameters.value().lambda.value, -6.1999341, 0.0002);

    const Estimate shape = fits.of(weibull, inverse_variance).parameters.value().gamma;
    EXPECT_NEAR(shape.value, 1.3609493, 0.0001);
    EXPECT_NEAR(shape.standard_error(), 0.090798556, 2e-5);
    EXPECT_TRUE(fits.all_usable());
}

TEST(HazardFits, OfUnequalIntervalsMatchR) {
    const LifeTableFits fits(weaning_table());
    EXPECT_NEAR(fits.of(exponential, exposure_time).parameters.value().lambda.value, 0.060664635,
                2e-6);
    EXPECT_NEAR(fits.of(linear, equal).parameters.value().lambda.value, 0.064813609, 2e-6);
    EXPECT_NEAR(fits.of(gompertz, inverse_variance).goodness.value().chi_square, 53.42305, 0.1);

    const HazardFit& fit = fits.of(weibull, exposure_time);
    EXPECT_NEAR(fit.parameters.value().lambda.value, 0.057653935, 1e-5);
    EXPECT_NEAR(fit.curves.value().survival.at(5), 0.52486209, 2e-5);
}

TEST(HazardFits, ThroughTwoRatesHaveTheVariancesWorkedOutByHand) {
    // q = 0.4 twice: h = 0.25 at t = 1 and t = 3, with Var(ln h) = 15/16 / deaths.
    const LifeTableFits fits(table_of({{0, 0, 40}, {2, 0, 24}, {4, 36, 0}}, 100));
    // The hazard times half the interval is 0.25, and 1 - 0.25^2 gives the 15/16.
    const double v1 = 15.0 / 16 / 40;
    const double v2 = 15.0 / 16 / 24;

    const HazardParameters mean = fits.of(exponential, equal).parameters.value();
    // The mean weighs each rate by one half and Var(h) is h^2 Var(ln h), so the factor is 1/4 x
    // 1/16 = 1/64.
    EXPECT_NEAR(mean.lambda.variance, (v1 + v2) / 64, 1e-15);

    // lambda = (3 ln h1 - ln h2) / 2, gamma = (ln h2 - ln h1) / 2
    const HazardParameters line = fits.of(gompertz, equal).parameters.value();
    EXPECT_NEAR(line.lambda.variance, (9 * v1 + v2) / 4, 1e-15);
    // The two rates are independent, so the covariance is the sum of the products of their
    // coefficients: 3/2 x -1/2 for the first and -1/2 x 1/2 for the second.
    EXPECT_NEAR(line.covariance, -(3 * v1 + v2) / 4, 1e-15);

    // gamma = 1 + c (ln h2 - ln h1), ln lambda = ln h1 - ln gamma
    const double c = 1 / std::log(3);
    const HazardParameters power = fits.of(weibull, equal).parameters.value();
    EXPECT_NEAR(power.lambda.variance, ((1 + c) * (1 + c) * v1 + c * c * v2) / 16, 1e-15);
    EXPECT_NEAR(power.covariance, -((1 + c) * c * v1 + c * c * v2) / 4, 1e-15);
}

TEST(HazardFits, StartAtOneWhereverTheTableStarts) {
    // A constant hazard of 0.25, which each of the models contains.
    const LifeTableFits fits(table_of({{50, 0, 50}, {52, 0, 30}, {54, 0, 18}, {56, 27, 0}}, 125));
    const auto decay = [](double time) { return std::exp(-time / 4); };
    for (const HazardModel model : HAZARD_MODELS) {
        const SurvivalCurves curves = fits.of(model, equal).curves.value();
        EXPECT_THAT(curves.hazard, figures({0.25, 0.25, 0.25}));
        // Survival counts from the start of the table at 50, not from time 0, so it begins at 1.
        // The densities belong to the midpoints, 1, 3 and 5 after the start.
        EXPECT_THAT(curves.survival, figures({1, decay(2), decay(4), decay(6)}));
        EXPECT_THAT(curves.density, figures({decay(1) / 4, decay(3) / 4, decay(5) / 4}));
    }
    // With gamma 0 the usual formula would divide 0 by 0; the hazard is then exp(0) = 1, and over
    // 2 to 5 it adds up to 3.
    EXPECT_EQ((HazardFunction{.model = gompertz, .lambda = 0, .gamma = 0}.integral(2, 5)), 3);
}

TEST(HazardFits, OutOfRangeKeepTheirEstimatesAndSpoilNoOthers) {
    // The rates drop from about 1.64 to 0.02 and 0.01. That takes the Weibull gamma below 0, where
    // the hazard has no finite integral from time 0, and the straight line below 0 at the last
    // midpoint.
    const LifeTableFits fits(table_of({{0, 0, 900}, {1, 0, 2}, {2, 0, 1}, {3, 97, 0}}, 1000));
    const HazardFit& falling = fits.of(weibull, equal);
    EXPECT_LT(falling.parameters.value().gamma.value, 0);
    EXPECT_FALSE(falling.curves);
    EXPECT_FALSE(falling.goodness);
    EXPECT_FALSE(fits.of(linear, equal).usable()) << "its hazard turns negative";
    EXPECT_TRUE(fits.any_usable(exponential));
    EXPECT_FALSE(fits.all_usable());
}

TEST(HazardFits, AreUnusableWhereSurvivalVanishes) {
    // The plain mean of the rates is about 0.33, which over 1000 units leaves practically no
    // survivors. Weighted by exposure, the long interval rules and the rate is about 0.002, so
    // roughly exp(-2) survive.
    const LifeTableFits fits(table_of({{0, 0, 50}, {1, 0, 25}, {1000, 25, 0}}, 100));
    EXPECT_FALSE(fits.of(exponential, equal).usable());
    EXPECT_TRUE(fits.of(exponential, exposure_time).usable());
}

TEST(HazardFits, NeedRatesThatTheModelCanTake) {
    // The second interval keeps a rate of 0, which has neither a logarithm nor an inverse
    // variance. Here that bars every model under every weighting.
    const LifeTableFits uncorrected(
        table_of({{0, 0, 3}, {1, 0, 0}, {2, 0, 3}, {3, 0, 3}}, 10, EmptyIntervals::no_deaths));
    for (const HazardModel model : HAZARD_MODELS) {
        EXPECT_FALSE(uncorrected.any_usable(model));
    }

    // The first midpoint is 0, which has no logarithm for the Weibull line, while Gompertz uses
    // the time itself.
    const LifeTableFits from_below_zero(
        table_of({{-1, 0, 3}, {1, 0, 2}, {3, 0, 2}, {5, 0, 3}}, 10));
    EXPECT_FALSE(from_below_zero.any_usable(weibull));
    EXPECT_TRUE(from_below_zero.any_usable(gompertz));

    // Nobody is left after the first interval, so there is one rate: enough for a constant, too
    // little for a line.
    const LifeTableFits one_rate(table_of({{0, 5, 5}, {1, 0, 0}, {2, 0, 0}}, 10));
    EXPECT_FALSE(one_rate.of(linear, equal).parameters);
    EXPECT_TRUE(one_rate.any_usable(exponential));
}

TEST(HazardFits, ExpectAtLeastHalfADeathInAnInterval) {
    // The fitted survival of 0.99 is lowered to 0.95 for the ten who are left.
    const LifeTableFits fits(table_of({{0, 1000, 5}, {1, 0, 1}, {2, 9, 0}}, 1015));
    const HazardFit& fit = fits.of(exponential, inverse_variance);
    const double p = fit.curves.value().survival[1];
    EXPECT_NEAR(fit.goodness.value().log_likelihood,
                5 * std::log(1 - p) + 510 * std::log(p) + std::log(0.05) + 9 * std::log(0.95),
                1e-10);
}

TEST(ObservedCurves, AreTheTablesOwnColumns) {
    const SurvivalCurves curves =
        observed_curves(table_of({{0, 0, 40}, {2, 0, 24}, {4, 36, 0}}, 100));
    // The last, open interval adds a survival figure but no hazard or density. The second density
    // is 0.6 x 0.4 / 2 = 0.12.
    EXPECT_THAT(curves.hazard, figures({0.25, 0.25}));
    EXPECT_THAT(curves.density, figures({0.2, 0.12}));
    EXPECT_THAT(curves.survival, figures({1, 0.6, 0.36}));
}

}  // namespace
}  // namespace zem::survival
