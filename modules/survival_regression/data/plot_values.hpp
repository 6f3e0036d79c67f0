#pragma once

#include <optional>
#include <vector>

#include "modules/survival_regression/settings.hpp"
#include "modules/survival_regression/stats/graph_points.hpp"

namespace zem::regression {

// The data pass of the quick graphs. It takes every case that has one of the two censoring codes,
// whatever its stratum and its other variables, once for each copy. Each function says so when it
// takes only the first values, and is empty after a break or after its message on too few.

inline constexpr int HISTOGRAM_CAPACITY = 5000;
inline constexpr int SCATTERPLOT_CAPACITY = 2500;

std::optional<std::vector<double>> read_plot_times(const survival::TimeSettings& times);
std::optional<std::vector<double>> read_plot_values(const survival::TimeSettings& times,
                                                    int variable);
std::optional<GraphPoints> read_plot_pairs(const survival::TimeSettings& times, int x_variable,
                                           int y_variable);

}  // namespace zem::regression
