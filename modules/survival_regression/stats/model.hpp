#pragma once

#include <algorithm>

namespace zem::regression {

/// The values are the model codes of the settings.
enum class RegressionModel { cox = 1, exponential, lognormal, normal };

/// True for the two models with normal errors, whose last parameter is sigma.
constexpr bool has_sigma(RegressionModel model) {
    return model == RegressionModel::lognormal || model == RegressionModel::normal;
}

constexpr bool has_constant(RegressionModel model) {
    return model != RegressionModel::cox;
}

/// Parameters always stand in this order: the slopes, the constant, sigma.
constexpr int parameter_count(RegressionModel model, int predictors) {
    return predictors + (has_constant(model) ? 1 : 0) + (has_sigma(model) ? 1 : 0);
}

constexpr int max_predictors(RegressionModel model) {
    return has_constant(model) ? 38 : 40;
}

/// The most cases that one pass can hold. Needs at least one predictor.
constexpr int case_limit(RegressionModel model, int predictors) {
    return has_sigma(model) ? std::min(5300 / (predictors + 1), 1500)
                            : std::min(16000 / predictors, 3000);
}

}  // namespace zem::regression
