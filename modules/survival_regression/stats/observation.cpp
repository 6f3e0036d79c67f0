/*
 * Counts, centres and evaluates the cases for the estimators. The number of predictors is read
 * from the first case alone, while the two predictor sums split the parameters by the case's own
 * predictors: first the slopes, then the constant, with anything after that left unread.
 */
#include "modules/survival_regression/stats/observation.hpp"

#include <algorithm>
#include <functional>

#include "modules/common/algebra/matrix.hpp"

namespace zem::regression {

int count_complete(Observations cases) {
    return static_cast<int>(std::ranges::count_if(cases, &Observation::complete));
}

int count_predictors(Observations cases) {
    return cases.empty() ? 0 : static_cast<int>(cases.front().predictors.size());
}

std::vector<double> predictor_means(Observations cases) {
    // Without cases this is an empty vector, both loops do nothing and the division by zero cases
    // is never reached.
    std::vector<double> means(count_predictors(cases));
    for (const Observation& each : cases) {
        std::ranges::transform(means, each.predictors, means.begin(), std::plus{});
    }
    for (double& mean : means) {
        mean /= static_cast<double>(cases.size());
    }
    return means;
}

std::vector<Observation> taken_about(Observations cases, std::span<const double> origin) {
    std::vector<Observation> moved(cases.begin(), cases.end());
    for (Observation& each : moved) {
        // Only the copies change; the caller's cases keep their predictors.
        std::ranges::transform(each.predictors, origin, each.predictors.begin(), std::minus{});
    }
    return moved;
}

double slope_term(const Observation& observation, std::span<const double> parameters) {
    return dot(observation.predictors, parameters.first(observation.predictors.size()));
}

double linear_predictor(const Observation& observation, std::span<const double> parameters) {
    return slope_term(observation, parameters) + parameters[observation.predictors.size()];
}

}  // namespace zem::regression
