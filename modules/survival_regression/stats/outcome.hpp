#pragma once

#include <optional>
#include <variant>
#include <vector>

namespace zem::regression {

/// Why an analysis ended without a result.
enum class RegressionStatus {
    user_break,

    too_many_cases,            ///< beyond the limit of the Cox and exponential models
    too_many_cases_for_em,     ///< beyond the limit of the normal and lognormal models
    too_few_cases,             ///< two or fewer
    predictor_without_values,  ///< fewer than two valid values
    time_without_values,       ///< fewer than two valid times
    constant_predictor,
    constant_time,
    too_few_uncensored,                ///< fewer than four
    fewer_uncensored_than_predictors,  ///< or just as many
    fewer_uncensored_than_parameters,  ///< normal and lognormal, counting constant and sigma

    singular,                     ///< collinear predictors, or no finite estimate exists
    unbounded_estimate,           ///< the likelihood rises for ever along one coefficient
    likelihood_not_computable,    ///< Cox; other start values may help
    iteration_limit,              ///< Cox, normal and lognormal; the fit can be resumed
    exponential_iteration_limit,  ///< cannot be resumed
    null_model_iteration_limit,   ///< normal and lognormal; cannot be resumed
};

struct Failure {
    RegressionStatus status;
    std::vector<double> resume_from = {};  ///< the start values that continue an `iteration_limit`
    std::optional<int> predictor = {};     ///< counted from 0: the one of an `unbounded_estimate`
    std::optional<int> stratum = {};       ///< the code of the stratum whose pass failed
};

template <class Result>
using Outcome = std::variant<Result, Failure>;

}  // namespace zem::regression
