#pragma once

#include "modules/survival_regression/stats/fit.hpp"
#include "modules/survival_regression/stats/observation.hpp"
#include "modules/survival_regression/stats/outcome.hpp"

namespace zem::regression {

/// Exponential regression with expected survival time exp(x'b + b0): a positive coefficient means
/// a longer life, the opposite of the Cox model. Newton-Raphson with step halving from the null
/// model, until a step changes the log-likelihood and every coefficient by less than the criterion
/// in relative terms; the figures are those of the point that step reached. Times must not be
/// negative.
///
/// Fails with `unbounded_estimate` (before the first iteration), `user_break`, `singular` or
/// `exponential_iteration_limit`, and on unchecked cases with `fewer_uncensored_than_predictors`
/// or `constant_time`.
Outcome<Fit> srg_fit_exponential(Observations cases, const RegressionOptions& options,
                                 const IterationCallback& on_iteration = keep_going);

/// D ln(D / T) - D, for D > 0 deaths in the total time T > 0.
double exponential_null_log_likelihood(Observations cases);

}  // namespace zem::regression
