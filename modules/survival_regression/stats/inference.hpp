#pragma once

#include <optional>
#include <vector>

#include "modules/survival_regression/stats/estimation.hpp"

namespace zem::regression {

/// A row of the table of parameter estimates.
struct ParameterEstimate {
    double beta;
    std::optional<double> standard_error;
    std::optional<double> t_value;
    std::optional<double> exponent;  ///< exp(beta), which is shown for the Cox model only
};

/// One row per parameter: the slopes, the constant, sigma.
std::vector<ParameterEstimate> parameter_estimates(const Fit& fit);

/// Twice the difference of two log-likelihoods.
struct LikelihoodRatioTest {
    double chi_square;
    int df;
    double p;
};

/// The test that all slopes are 0; df is the number of predictors. Empty when the fit is no better
/// than the null model, and then the null model's log-likelihood is not shown either.
std::optional<LikelihoodRatioTest> test_against_null_model(const RegressionResult& result);

struct StrataComparison {
    double by_groups;   ///< the sum of the strata's log-likelihoods
    double all_groups;  ///< the pooled log-likelihood
    std::optional<LikelihoodRatioTest> test;
};

/// Separate fits against the pooled one, with df = parameters * (strata - 1). Empty when not
/// stratified. The Cox model has no test: the pooled partial likelihood is built on risk sets that
/// mix the strata, so it is no restriction of theirs and the difference is no likelihood ratio.
std::optional<StrataComparison> compare_strata(const RegressionResult& result);

}  // namespace zem::regression
