/*
 * Builds the scatterplot of one cell statistic over the fitted frequencies, with one point for
 * each cell.
 */
#include "modules/loglinear/results/fit_plots.hpp"

#include <string>
#include <utility>
#include <vector>

#include "modules/common/plots/scatterplot.hpp"

namespace zem::loglinear {

GraphRecord fit_plot(const ModelFit& fit, const FitPlot& plot) {
    // The statistic is computed once for the whole table. Its cells are in the same order as
    // fitted(), so one index serves both coordinates of a point.
    const Table values = fit.table(plot.statistic);
    std::vector<GraphPoint> points;
    for (std::size_t cell = 0; cell < values.size(); ++cell) {
        points.push_back({.x = fit.fitted()[cell], .y = values[cell]});
    }
    return srg_scatter_with_fit({.titles = {std::string(plot.title)},
                                 .x_caption = "Fitted Frequencies",
                                 .y_caption = std::string(plot.y_caption)},
                                std::move(points), {.ticks = LOGLINEAR_TICKS});
}

}  // namespace zem::loglinear
