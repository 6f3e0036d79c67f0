#pragma once

#include <optional>
#include <span>

#include "modules/survival_regression/stats/fit.hpp"
#include "modules/survival_regression/stats/observation.hpp"
#include "modules/survival_regression/stats/outcome.hpp"

namespace zem::regression {

/// The linear model time = x'b + b0 + sigma e with normal errors and right-censored times, by the
/// EM algorithm (Wolynetz 1979, Applied Statistics algorithm AS 139) and Newton-Raphson. On
/// logarithms of times it is the lognormal model. `start` holds slopes, constant and sigma; when it
/// is empty or its sigma is not positive, the fit starts from least squares. Each iteration takes a
/// Newton-Raphson step in (b, ln sigma), halved until the likelihood does not drop, or else an EM
/// step, which never lowers it: EM alone creeps when most times are censored. The fit has converged
/// when a Newton step is below the criterion in standard errors. Each iteration short of that is
/// reported, up to one more than the maximum.
///
/// Fails with `user_break`, `singular`, `fewer_uncensored_than_parameters`, `unbounded_estimate`
/// (before the first iteration) or `iteration_limit`.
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
