/*
 * Prepares the graphs of a fitted model. The points come from the survival curve or the residuals
 * of the sample under the fitted parameters, and the texts go with them in the order title, x
 * axis, y axis. A Cox curve is then scaled and built into a record by srg_plot_result_curve, while
 * GraphItems passes residual plots to a scatterplot with a fit.
 */
#include "modules/survival_regression/results/model_graphs.hpp"

#include <utility>

#include "framework/output/graph/axis_scaling.hpp"
#include "framework/output/plots/xy_plots.hpp"
#include "modules/survival_regression/stats/cox_curve.hpp"
#include "modules/survival_regression/stats/residuals.hpp"

namespace zem::regression {
namespace {

std::array<std::string, 3> titles_of(CoxCurve curve) {
    switch (curve) {
        case CoxCurve::baseline:
            // The array has three lines; those not given stay empty.
            return {"Baseline Survival Curve"};
        case CoxCurve::at_means:
            return {"Survival Curve for Mean Values", "of the Independent Variables"};
        case CoxCurve::user_defined:
            return {"Survival Curve for User-Defined ", "Values of the Independent Variables"};
    }
    return {};
}

}  // namespace

GraphData cox_curve_data(const RegressionResult& result, CoxCurve curve,
                         std::span<const double> z) {
    return {{titles_of(curve), "Survival Time", "Proportion Surviving"},
            srg_cox_survival_curve(result.sample.cases, result.fit.parameters, z)};
}

// The result is empty when the residuals cannot be computed, which show_residuals reports as an
// overflow. The plot must suit the model: nothing checks this here, and GraphItems::items pairs
// the two.
std::optional<GraphData> residual_plot_data(const RegressionResult& result, ResidualPlot plot) {
    const auto residuals =
        srg_regression_residuals(result.model, result.sample.cases, result.fit.parameters);
    if (!residuals) return std::nullopt;
    switch (plot) {
        case ResidualPlot::exponential_order:
            return GraphData{{{"Residuals vs. Standard Exponential", "Order Statistic"},
                              "Exponential Order Statistic",
                              "Residual"},
                             residuals_by_exponential_order(*residuals, result.sample.valid())};
        case ResidualPlot::exponential_predicted:
            return GraphData{
                {{"Predicted vs. Residual Survival Times"}, "Predicted Times", "Residual Times"},
                residuals_by_predicted(*residuals)};
        case ResidualPlot::exponential_log_time:
            return GraphData{{{"Residuals vs. log(t)"}, "Log(t)", "Residuals"},
                             residuals_by_log_time(*residuals)};
        case ResidualPlot::normal_observed:
            return GraphData{
                {{"Observed vs. Predicted Survival Times"}, "Predicted Times", "Observed Times"},
                observed_by_predicted(*residuals)};
        case ResidualPlot::normal_predicted:
            // Takes its points from the same function as the exponential plot of predicted times;
            // the residuals differ, as they were computed for the model at hand.
            return GraphData{{{"Predicted Survival Times vs. Residuals"}, "Predicted", "Residuals"},
                             residuals_by_predicted(*residuals)};
        case ResidualPlot::normal_probability:
            return GraphData{
                {{"Normal Probability Plot of Residuals"}, "Expected Normal Value", "Residuals"},
                residuals_by_normal_quantile(*residuals)};
    }
    return std::nullopt;
}

GraphRecord srg_plot_result_curve(const GraphData& curve) {
    constexpr int TICKS = 14;
    GraphExtent extent;
    extent.include(curve.points);
    // A step that suits only the range of a nearly flat curve would crowd the axis down to 0.
    extent.y.include(0);
    // For a curve between 0.95 and 1, 14 ticks over that range alone would mean steps of about
    // 0.0036, some 280 of them down to 0; with 0 included the step is about 0.07, before any
    // rounding.
    AxisScale y_scale = out_scale_axis(extent.y, TICKS);
    // Fixes the start of the axis at 0 whatever the scaling chose, since a proportion never goes
    // lower.
    y_scale.minimum = 0;
    // Drawn as steps, so the curve holds its level from one point to the next.
    return out_build_xy_graph({.texts = curve.texts,
                               .x_scale = out_scale_axis(extent.x, TICKS),
                               .y_scale = y_scale,
                               .series = {{.points = curve.points}},
                               .first_class = SeriesClass::steps,
                               .further_class = SeriesClass::steps});
}

}  // namespace zem::regression
