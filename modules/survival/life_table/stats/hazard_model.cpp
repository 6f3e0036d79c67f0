/*
 * Evaluates the hazard of a model at one time and its integral over a stretch of time, in closed
 * form for each model.
 */
#include "modules/survival/life_table/stats/hazard_model.hpp"

#include <cmath>

namespace zem::survival {

double HazardFunction::at(double time) const {
    switch (model) {
        case HazardModel::linear:
            return lambda + gamma * time;
        case HazardModel::gompertz:
            return std::exp(lambda + gamma * time);
        case HazardModel::weibull:
            return lambda * gamma * std::pow(time, gamma - 1);
        case HazardModel::exponential:
            break;
    }
    return lambda;
}

double HazardFunction::integral(double from, double to) const {
    const double length = to - from;
    switch (model) {
        case HazardModel::linear:
            // The hazard at the middle times the length is exact for a straight line: with lambda
            // 0.1 and gamma 0.02, from 0 to 10, it gives 0.2 * 10 = 2.
            return at(from + length / 2) * length;
        // expm1 keeps its precision where gamma * length is tiny and exp(x) - 1 would lose digits.
        case HazardModel::gompertz:
            // As gamma goes to 0 the model becomes the exponential one.
            return at(from) * (gamma == 0 ? length : std::expm1(gamma * length) / gamma);
        case HazardModel::weibull:
            return lambda * (std::pow(to, gamma) - std::pow(from, gamma));
        case HazardModel::exponential:
            break;
    }
    return lambda * length;
}

}  // namespace zem::survival
