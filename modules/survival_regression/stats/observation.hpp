#pragma once

#include <span>
#include <vector>

namespace zem::regression {

/// One case as the estimators see it. A weighted case is there once for each copy.
struct Observation {
    double time;    ///< its logarithm for the lognormal model
    bool complete;  ///< false when censored
    std::vector<double> predictors;
};

/// All of them have the same number of predictors.
using Observations = std::span<const Observation>;

int count_complete(Observations cases);

/// 0 when there are no cases.
int count_predictors(Observations cases);

/// The mean of each predictor; empty when there are no cases.
std::vector<double> predictor_means(Observations cases);

/// Copies of the cases with each predictor taken about its value in `origin`.
std::vector<Observation> taken_about(Observations cases, std::span<const double> origin);

/// x'b over the predictors of the case; further parameters are ignored.
double slope_term(const Observation& observation, std::span<const double> parameters);

/// x'b + b0, where the constant b0 follows the slopes.
double linear_predictor(const Observation& observation, std::span<const double> parameters);

}  // namespace zem::regression
