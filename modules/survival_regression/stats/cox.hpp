#pragma once

#include <span>

#include "modules/survival_regression/stats/fit.hpp"
#include "modules/survival_regression/stats/observation.hpp"
#include "modules/survival_regression/stats/outcome.hpp"

namespace zem::regression {

/// Cox's proportional-hazard model, h(t | x) = h0(t) exp(x'b), with Breslow's treatment of ties.
/// Newton-Raphson from `start`, one value per predictor, for up to one iteration more than the
/// maximum; a step is halved for as long as the likelihood would drop. It has converged when the
/// relative changes of the log partial likelihood and of every coefficient are below the criterion;
/// the solution is then reported as one more row, and the covariance is the inverse information
/// at it.
///
/// The predictors are taken about their means inside, which changes no estimate, standard error or
/// log-likelihood; `likelihood_not_computable` thus means an x'b beyond range about the means.
///
/// Fails with `user_break`, `unbounded_estimate` (before the first iteration), `singular`,
/// `likelihood_not_computable` or `iteration_limit`.
Outcome<Fit> srg_fit_cox(Observations cases, std::span<const double> start,
                         const RegressionOptions& options,
                         const IterationCallback& on_iteration = keep_going);

/// The log partial likelihood at b = 0.
double cox_null_log_likelihood(Observations cases);

}  // namespace zem::regression
