/*
 * Describes the plots offered for a fitted model as a table of data, so that the menu and the
 * drawing code can handle them all alike. Each entry joins a menu text to a statistic and its
 * captions.
 */
#pragma once

#include <array>
#include <string_view>

#include "framework/output/graph/graph_record.hpp"
#include "modules/loglinear/stats/model_fit.hpp"

namespace zem::loglinear {

/// A scatterplot of one statistic of each cell over its fitted frequency.
struct FitPlot {
    // The views do not own their text; the entries below point to string literals, which last for
    // the whole run.
    std::string_view item;
    CellStatistic statistic;
    std::string_view title;
    std::string_view y_caption;
};

// The order here is the order in the menu. A new plot needs a larger array size as well.
inline constexpr std::array<FitPlot, 5> FIT_PLOTS{{
    {"1 - plot observed vs. fitted", CellStatistic::observed, "Observed versus Fitted Frequencies",
     "Observed Frequencies"},
    {"2 - plot fitted vs. residuals", CellStatistic::residual, "Fitted Frequencies vs. Residuals",
     "Residual Frequencies"},
    {"3 - plot fitted vs. std. residuals", CellStatistic::standardized_residual,
     "Fitted Frequencies vs. Standrd. Resids.", "Standardized Residuals"},
    {"4 - plot fitted vs. m-L components", CellStatistic::lr_component,
     "Fitted Frequencies vs. L-R Chi Comp.", "Components of L-R Chi"},
    {"5 - plot fitted vs. F-T deviates", CellStatistic::freeman_tukey,
     "Fitted Frequencies vs. F-T Deviates", "Freeman-Tukey Deviates"},
}};

/// The points with their least-squares line.
GraphRecord fit_plot(const ModelFit& fit, const FitPlot& plot);

}  // namespace zem::loglinear
