/*
 * Turns a finished estimation into the figures of the result tables: estimates with their errors,
 * and likelihood ratio tests against the null model and between strata. Figures that cannot be
 * formed stay empty instead of holding a placeholder number.
 */
#include "modules/survival_regression/stats/inference.hpp"

#include <cmath>

#include "framework/data/math/probability.hpp"

namespace zem::regression {
namespace {

constexpr double LARGEST_SHOWN_EXPONENT = 80;

LikelihoodRatioTest likelihood_ratio_test(double full, double restricted, int df) {
    // Log-likelihoods of -100 and -103 give 6.
    const double chi_square = 2 * (full - restricted);
    return {chi_square, df, dat_chi_square_p(chi_square, df)};
}

}  // namespace

std::vector<ParameterEstimate> parameter_estimates(const Fit& fit) {
    std::vector<ParameterEstimate> rows;
    for (int k = 0; k < fit.covariance.order(); ++k) {
        ParameterEstimate row{.beta = fit.parameters[k]};
        // A variance that is zero, negative or not finite leaves both the standard error and t
        // empty, which also keeps the division below from meeting a zero.
        if (const double variance = fit.covariance(k, k); variance > 0 && std::isfinite(variance)) {
            row.standard_error = std::sqrt(variance);
            row.t_value = row.beta / *row.standard_error;
        }
        if (std::abs(row.beta) <= LARGEST_SHOWN_EXPONENT) row.exponent = std::exp(row.beta);
        rows.push_back(row);
    }
    return rows;
}

std::optional<LikelihoodRatioTest> test_against_null_model(const RegressionResult& result) {
    // A tie counts as no better, so the chi-square that follows is above 0.
    if (result.fit.log_likelihood <= result.null_log_likelihood) return std::nullopt;
    return likelihood_ratio_test(result.fit.log_likelihood, result.null_log_likelihood,
                                 count_predictors(result.sample.cases));
}

std::optional<StrataComparison> compare_strata(const RegressionResult& result) {
    if (!result.by_strata) return std::nullopt;
    StrataComparison comparison{.by_groups = result.by_strata->log_likelihood,
                                .all_groups = result.fit.log_likelihood};
    if (result.model == RegressionModel::cox) return comparison;
    const int parameters = parameter_count(result.model, count_predictors(result.sample.cases));
    // A normal model with 2 predictors has 4 parameters, so 3 strata give df = 4 * 2 = 8.
    const int df = parameters * (result.by_strata->strata - 1);
    comparison.test = likelihood_ratio_test(comparison.by_groups, comparison.all_groups, df);
    return comparison;
}

}  // namespace zem::regression
