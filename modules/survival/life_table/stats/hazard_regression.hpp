#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "modules/survival/life_table/stats/hazard_model.hpp"
#include "modules/survival/life_table/stats/life_table.hpp"

namespace zem::survival {

/// The weight of an interval in the regression. The user knows them as weights 1, 2 and 3.
enum class Weighting { equal, inverse_variance, exposure_time };

inline constexpr std::array WEIGHTINGS{Weighting::equal, Weighting::inverse_variance,
                                       Weighting::exposure_time};

struct Estimate {
    double value = 0;
    double variance = 0;

    double standard_error() const { return std::sqrt(variance); }
};

/// Gamma and the covariance are 0 for the exponential model.
struct HazardParameters {
    Estimate lambda;
    Estimate gamma;
    double covariance = 0;
};

/// Weighted least-squares estimates from the hazard rates of the intervals (Gehan and Siddiqui
/// 1973): each model is a straight line in h or ln h over t or ln t.
/// Empty when a rate has no variance, when there are fewer rates than parameters, and for the
/// Weibull model when a midpoint is not above 0 or gamma is 0.
std::optional<HazardParameters> estimate_hazard_parameters(const LifeTable& table,
                                                           HazardModel model, Weighting weighting);

}  // namespace zem::survival
