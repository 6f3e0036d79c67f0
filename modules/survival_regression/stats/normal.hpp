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
/// not positive, the fit starts from least squares. It has converged when no parameter changes by
/// more than the criterion, in absolute terms; for a sigma below 0.1 the criterion shrinks in
/// proportion. Each iteration short of that is reported, up to one more than the maximum.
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
/// deviation of the complete cases. Empty when it does not converge within the maximum.
std::optional<NormalNullModel> srg_fit_normal_null(Observations cases,
                                                   const RegressionOptions& options);

}  // namespace zem::regression
