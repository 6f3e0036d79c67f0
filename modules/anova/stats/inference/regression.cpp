/*
 * Reports the regression of dependents on covariates within cells. within_cells_regression
 * produces the fit, regression_test recasts it as a hypothesis with its residual as error, and
 * regression_equation draws on both for one dependent variable. Quantities whose divisor would be
 * 0 stay empty.
 */
#include "modules/anova/stats/inference/regression.hpp"

#include <cmath>

#include "framework/data/math/probability.hpp"

namespace zem::anova {
namespace {

RegressionWeight weight_of(const CovariateFit& fit, int covariate, int dependent,
                           const SumOfSquares& residual) {
    RegressionWeight weight{.b = fit.weight(covariate, dependent)};
    if (fit.dependent_ss(dependent) > 0) {
        weight.beta =
            weight.b * std::sqrt(fit.covariate_ss(covariate) / fit.dependent_ss(dependent));
    }
    const double variance = fit.weight_variance_factor(covariate) * residual.mean_square();
    // A residual of 0 leaves no standard error to divide by, so only b and beta are reported.
    if (variance > 0) {
        const double t = weight.b / std::sqrt(variance);
        weight.standard_error = std::sqrt(variance);
        weight.t = t;
        // The square of t on n df is an F on 1 and n df, which makes this the two-sided
        // probability.
        weight.p = dat_f_probability(t * t, 1, static_cast<double>(residual.df));
    }
    return weight;
}

}  // namespace

Outcome<CovariateFit> within_cells_regression(const CellTable& table) {
    if (table.design().covariate_count == 0) return Refusal::no_covariates;
    const Transformation sums = effect_transformation(table.design(), Effect{});
    // The second argument tells the fit how many leading variables are dependents; those behind
    // them are the covariates.
    const auto fit = CovariateFit::of(within_variation(table, sums), sums.dependents());
    if (!fit) return Refusal::singular_covariates;
    return *fit;
}

TestMatrices regression_test(const CovariateFit& fit) {
    return {.hypothesis = fit.explained(),
            .error = fit.residual(),
            .transformation = {.matrix = Matrix::identity(fit.dependents()),
                               .measures = fit.dependents()}};
}

RegressionEquation regression_equation(const CovariateFit& fit, int dependent) {
    RegressionEquation equation{.test = univariate_tests(regression_test(fit))[dependent]};
    if (fit.dependent_ss(dependent) > 0) {
        // An explained sum of squares of 30 out of 120 gives an R square of 0.25 and a multiple R
        // of 0.5.
        equation.r_square = equation.test.effect.ss / fit.dependent_ss(dependent);
        equation.multiple_r = std::sqrt(*equation.r_square);
    }
    for (int c = 0; c < fit.covariates(); ++c) {
        equation.weights.push_back(weight_of(fit, c, dependent, equation.test.error));
    }
    return equation;
}

}  // namespace zem::anova
