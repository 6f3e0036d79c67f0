#pragma once

#include <vector>

#include "framework/data/menus/menu.hpp"
#include "modules/survival_regression/results/model_graphs.hpp"
#include "modules/survival_regression/settings.hpp"

namespace zem::regression {

/// The three graphs that the results menu offers for a model. A graph that cannot be drawn leaves
/// its reason as the notice of the menu.
class GraphItems {
public:
    GraphItems(const RegressionResult& result, const RegressionSettings& regression,
               MenuState& state);

    /// Four lines, since the third item takes two.
    std::vector<MenuItem> items();

private:
    void show_curve(CoxCurve curve);
    void show_residuals(ResidualPlot plot);
    std::vector<double> predictor_values(CoxCurve curve);
    bool refuses_size();
    void show(const GraphRecord& graph);
    void refuse(std::string_view reason);

    const RegressionResult& result_;
    const RegressionSettings& regression_;
    MenuState& state_;
    std::vector<double> user_values_;  ///< the means, until others are typed
};

}  // namespace zem::regression
