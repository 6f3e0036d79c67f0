#pragma once

#include "modules/loglinear/stats/ipf.hpp"

namespace zem::loglinear {

/// What the analysis menu sets for every fit; the initial values are the defaults.
struct FitSettings {
    double delta = 0.5;  ///< added to every cell that is not a structural zero
    int max_iterations = 50;
    double criterion = 0.01;

    IpfLimits limits() const {
        return {.criterion = criterion,
                .max_cycles = max_iterations,
                .marginal_capacity = MAX_MARGINAL_CELLS};
    }
};

/// The significance levels of the automatic selection; the initial values are the defaults.
struct SelectionLevels {
    double model_fit = 0.10;  ///< p(1): a model fits when its p is above this
    double effect = 0.05;     ///< p(2): an effect stays when the p of its contribution is below
};

inline constexpr int MOST_ITERATIONS = 9999;

/// The values that the user may enter. Any other gives the default.
constexpr bool is_valid_delta(double value) {
    return value >= 0.0 && value <= 0.9999;
}
constexpr bool is_valid_max_iterations(double value) {
    return value >= 10 && value <= MOST_ITERATIONS;
}
constexpr bool is_valid_criterion(double value) {
    return value >= 0.0001 && value < 1.0;
}
constexpr bool is_valid_model_fit_level(double value) {
    return value >= 0.05 && value <= 0.90;
}
constexpr bool is_valid_effect_level(double value) {
    return value >= 0.0001 && value <= 0.10;
}

}  // namespace zem::loglinear
