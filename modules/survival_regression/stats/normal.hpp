#pragma once

#include <optional>
#include <span>

#include "modules/survival_regression/stats/fit.hpp"
#include "modules/survival_regression/stats/observation.hpp"
#include "modules/survival_regression/stats/outcome.hpp"

namespace zem::regression {

/// The linear model time = x'b + b0 + sigma e with normal errors and right-censored times, by the
/// EM algorithm (Wolynetz 1979, Applied Statistics algorithm AS 139). On logarithms of times it is
/// the lognormal model. `start` holds slopes, constant and sigma; when it is empty or its sigma is
/// not positive, the fit starts from least squares. EM iterations run until no parameter changes by
/// more than the criterion, in absolute terms (for a sigma below 0.1 the criterion shrinks in
/// proportion). Under censoring that happens far from the maximum, so Newton-Raphson steps in
/// (b, ln sigma) follow until a step is below the criterion in standard errors. Each iteration
/// short of that is reported, up to one more than the maximum, which counts both kinds.
///
/// Fails with `user_break`, `singular`, `fewer_uncensored_than_parameters` or `iteration_limit`.
Outcome<Fit> srg_fit_normal_em(Observations cases, std::span<const double> start,
                               const RegressionOptions& options,
                               const IterationCallback& on_iteration = keep_going);

struct NormalNullModel {
    double mean;
    double sigma;
    double log_likelihood;
};

/// The same model without predictors (algorithm AS 138), started from the mean and the standard
/// deviation of the complete cases and taken to its maximum as the model is, whatever the limit of
/// iterations. Empty when it cannot be reached.
std::optional<NormalNullModel> srg_fit_normal_null(Observations cases,
                                                   const RegressionOptions& options);

}  // namespace zem::regression
