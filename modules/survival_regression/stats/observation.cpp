#include "modules/survival_regression/stats/observation.hpp"

#include <algorithm>

#include "modules/common/algebra/matrix.hpp"

namespace zem::regression {

int count_complete(Observations cases) {
    return static_cast<int>(std::ranges::count_if(cases, &Observation::complete));
}

int count_predictors(Observations cases) {
    return cases.empty() ? 0 : static_cast<int>(cases.front().predictors.size());
}

double slope_term(const Observation& observation, std::span<const double> parameters) {
    return dot(observation.predictors, parameters.first(observation.predictors.size()));
}

double linear_predictor(const Observation& observation, std::span<const double> parameters) {
    return slope_term(observation, parameters) + parameters[observation.predictors.size()];
}

}  // namespace zem::regression
