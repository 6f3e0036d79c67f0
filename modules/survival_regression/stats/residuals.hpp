#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "modules/survival_regression/stats/graph_points.hpp"
#include "modules/survival_regression/stats/model.hpp"
#include "modules/survival_regression/stats/observation.hpp"

namespace zem::regression {

/// Exponential model: predicted = exp(x'b + b0) and residual = observed / predicted.
/// Normal and lognormal: predicted = x'b + b0 and residual = observed - predicted, all three on the
/// scale of logarithms for the lognormal model.
struct Residual {
    double observed;
    double predicted;
    double residual;
};

using Residuals = std::span<const Residual>;

/// The residuals of the complete cases, in their order. Empty when a predicted time of the
/// exponential model is out of range. Not for the Cox model.
std::optional<std::vector<Residual>> srg_regression_residuals(RegressionModel model,
                                                              Observations cases,
                                                              std::span<const double> parameters);

/// (predicted, observed).
GraphPoints observed_by_predicted(Residuals residuals);

/// (predicted, residual).
GraphPoints residuals_by_predicted(Residuals residuals);

/// (ln observed, residual), without the times of 0.
GraphPoints residuals_by_log_time(Residuals residuals);

/// The k-th smallest residual over the expected k-th smallest of n standard exponential values,
/// 1/n + ... + 1/(n - k + 1). `valid_cases` is n, and counts the censored cases too.
GraphPoints residuals_by_exponential_order(Residuals residuals, std::int64_t valid_cases);

/// The m residuals ascending, each over the normal quantile of (3 r - 1) / (3 m + 1) for its rank
/// r. Equal residuals share the mean of their ranks.
GraphPoints residuals_by_normal_quantile(Residuals residuals);

}  // namespace zem::regression
