/*
 * Turns a place in a results table into a graph of the variable behind it. Each function maps
 * places to variable numbers, reads the values, has the shared plot code build the graph and shows
 * it. A read that yields nothing ends the function at once, with no graph. The last step puts up a
 * waiting note for the sheet that comes back underneath.
 */
#include "modules/survival_regression/results/quick_graphs.hpp"

#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/output/graph/show_graph.hpp"
#include "modules/common/plots/normal_histogram.hpp"
#include "modules/common/plots/scatterplot.hpp"
#include "modules/survival_regression/data/plot_values.hpp"
#include "modules/survival_regression/results/tables.hpp"

namespace zem::regression {
namespace {

/// The sheet is drawn again behind a graph.
constexpr std::string_view RETURN_NOTE = " Preparing results sheet ... ";

}  // namespace

void srg_quick_histogram(const Settings& settings, int place) {
    con_show_wait_text(1, 1, " Preparing histogram ... ");
    const std::vector<int>& predictors = settings.regression.predictors;
    // With three predictors, places 0 to 2 pick a predictor and 3 picks the time. A larger place
    // would index past the list, so callers must stay within this range.
    const bool of_time = place == std::ssize(predictors);
    auto values = of_time ? read_plot_times(settings.times)
                          : read_plot_values(settings.times, predictors[place]);
    if (!values) return;
    // The time may be computed from dates and so have no variable of its own. The null pointer
    // stands for that case, and the name then comes from variable_names.
    const Variable* variable = of_time ? nullptr : &dat_variable(predictors[place]);
    const std::string name = of_time ? variable_names(settings).time : variable->name;
    const auto graph = srg_histogram_with_normal_curve(
        {"Frequency Distribution: " + out_squeeze_text(name)}, std::move(*values),
        {.labels_from = variable, .possible = of_time ? NOT_NEGATIVE : PossibleValues{}});
    if (graph) out_show_graph(*graph);
    con_show_wait_text(1, 1, RETURN_NOTE);
}

void srg_quick_scatterplot(const Settings& settings, int x_place, int y_place) {
    const std::vector<int>& predictors = settings.regression.predictors;
    // A covariance table can have rows and columns for the constant and sigma too. Their places
    // start at the predictor count and have no data to plot.
    if (x_place >= std::ssize(predictors) || y_place >= std::ssize(predictors)) return;
    con_show_wait_text(1, 1, " Preparing scatterplot ... ");
    auto points = read_plot_pairs(settings.times, predictors[x_place], predictors[y_place]);
    if (!points) return;
    const std::string& x_name = dat_variable(predictors[x_place]).name;
    const std::string& y_name = dat_variable(predictors[y_place]).name;
    out_show_graph(srg_scatter_with_fit({{x_name + " vs. " + y_name}, x_name, y_name},
                                        std::move(*points), {.equation = true, .band = true}));
    con_show_wait_text(1, 1, RETURN_NOTE);
}

}  // namespace zem::regression
