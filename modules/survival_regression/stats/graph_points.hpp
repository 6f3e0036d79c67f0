#pragma once

#include <cstdint>
#include <vector>

#include "framework/output/graph/graph_record.hpp"
#include "modules/survival_regression/stats/model.hpp"

namespace zem::regression {

using GraphPoints = std::vector<GraphPoint>;

/// Of a longer list only the first so many points are plotted.
inline constexpr int CURVE_CAPACITY = 2500;
inline constexpr int RESIDUAL_PLOT_CAPACITY = 3898;

constexpr bool is_too_large_to_graph(RegressionModel model, int predictors, std::int64_t cases) {
    const int coefficients = predictors + (has_constant(model) ? 1 : 0);
    return cases * (coefficients + 2) > 16000;
}

}  // namespace zem::regression
