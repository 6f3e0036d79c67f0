#pragma once

#include <array>

namespace zem::survival {

enum class HazardModel {
    exponential,  ///< h(t) = lambda
    linear,       ///< h(t) = lambda + gamma t
    gompertz,     ///< h(t) = exp(lambda + gamma t)
    weibull,      ///< h(t) = lambda gamma t^(gamma - 1)
};

inline constexpr std::array HAZARD_MODELS{HazardModel::exponential, HazardModel::linear,
                                          HazardModel::gompertz, HazardModel::weibull};

constexpr int parameter_count(HazardModel model) {
    return model == HazardModel::exponential ? 1 : 2;
}

/// A model with values for its parameters.
struct HazardFunction {
    HazardModel model;
    double lambda;
    double gamma = 0;

    double at(double time) const;

    /// The integral of the hazard. Of those alive at `from`, exp(-integral) survive to `to`.
    double integral(double from, double to) const;
};

}  // namespace zem::survival
