#pragma once

#include <optional>
#include <span>

#include "modules/survival_regression/stats/estimation.hpp"
#include "modules/survival_regression/stats/graph_points.hpp"

namespace zem::regression {

enum class CoxCurve { baseline, at_means, user_defined };

enum class ResidualPlot {
    exponential_order,
    exponential_predicted,
    exponential_log_time,
    normal_observed,
    normal_predicted,
    normal_probability,
};

/// All points of a graph; the caller keeps to the capacity.
struct GraphData {
    GraphTexts texts;
    GraphPoints points;
};

/// The survival curve for the predictor values z, under the title of `curve`.
GraphData cox_curve_data(const RegressionResult& result, CoxCurve curve, std::span<const double> z);

/// Empty on overflow.
std::optional<GraphData> residual_plot_data(const RegressionResult& result, ResidualPlot plot);

/// A stepped curve, over a vertical axis that starts at 0.
GraphRecord srg_plot_result_curve(const GraphData& curve);

}  // namespace zem::regression
