/*
 * Builds the graph records of the descriptive statistics: scatterplots, plots of means against
 * their dispersion, probability plots and a histogram with expected frequencies. The point plots
 * differ in titles, captions and fitted line and share one routine that converts the points and
 * passes them on. The histogram is built by the output library first, and its second series is
 * then replaced. No state is kept between calls.
 */
#include "modules/anova/results/plots/descriptive_plots.hpp"

#include <vector>

#include "framework/output/plots/histogram.hpp"
#include "modules/common/plots/scatterplot.hpp"

namespace zem::anova {
namespace {

constexpr ScatterStyle WITH_FIT{.equation = true, .band = true};

GraphRecord mnv_plot_correlation(const GraphTexts& texts, std::span<const DescriptivePoint> points,
                                 const ScatterStyle& style) {
    std::vector<GraphPoint> plotted;
    for (const DescriptivePoint& point : points) {
        plotted.push_back({point.x, point.y});
    }
    return srg_scatter_with_fit(texts, std::move(plotted), style);
}

// What changes from one kind of probability plot to another; the x axis carries the residuals in
// all of them.
struct ResidualPlotForm {
    std::string title;
    std::string y_caption;
    PlotLine line;
};

ResidualPlotForm form_of(ProbabilityPlotKind kind) {
    if (kind == ProbabilityPlotKind::normal) {
        return {"Normal Probability Plot of Residuals", "Expected Normal Value",
                PlotLine::normal_distribution};
    }
    // The half-normal plot gets a line fitted to its own points instead of the one for a normal
    // distribution.
    if (kind == ProbabilityPlotKind::half_normal) {
        return {"Half-normal Probab. Plot of Residuals", "Expected Normal Value",
                PlotLine::least_squares};
    }
    // The remaining kind plots deviations from the expected values. Points that follow the
    // distribution exactly would lie at 0, hence the zero line.
    return {"Detrended Normal Probability Plot", "Deviation from Expected Value", PlotLine::zero};
}

}  // namespace

GraphRecord scatter_plot(std::span<const DescriptivePoint> points, const std::string& x_variable,
                         const Subject& y) {
    return mnv_plot_correlation(
        {.titles = {x_variable + " vs. " + y.variable + "; Group: " + y.group},
         .x_caption = x_variable,
         .y_caption = y.variable},
        points, WITH_FIT);
}

GraphRecord dispersion_plot(std::span<const DescriptivePoint> points, Dispersion measure,
                            const std::string& variable) {
    // The name goes into both the title and the y caption, so the two agree. Whatever is neither a
    // standard deviation nor a variance is taken for a standard error.
    const std::string name = measure == Dispersion::standard_deviation ? "Standard Deviations"
                             : measure == Dispersion::variance         ? "Variances"
                                                                       : "Standard Errors";
    return mnv_plot_correlation(
        {.titles = {"Plot of Means vs. " + name + "; variable: " + variable},
         .x_caption = "Means",
         .y_caption = name},
        points, WITH_FIT);
}

GraphRecord residual_plot(std::span<const DescriptivePoint> points, ProbabilityPlotKind kind,
                          const Subject& subject) {
    const ResidualPlotForm form = form_of(kind);
    return mnv_plot_correlation(
        {.titles = {form.title, "variable: " + subject.variable + "; Group: " + subject.group},
         .x_caption = "Within-Cell Residuals",
         .y_caption = form.y_caption},
        points, {.line = form.line});
}

GraphRecord correlation_plot(std::span<const DescriptivePoint> points) {
    return mnv_plot_correlation(
        {.titles = {"Half-Normal Probability Plot of z-transformed correlations"},
         .x_caption = "z-transformed correlations",
         .y_caption = "Expected Normal"},
        points, {});
}

GraphRecord mnv_plot_frequencies(std::span<const FrequencyClass> classes, const ClassScale& scale,
                                 const Subject& subject) {
    constexpr double EXPECTED_SHARE = 0.4;  // of a class: the expected bar stands inside the other
    HistogramGraph histogram{
        .texts = {.titles = {"Variable: " + subject.variable + "; Group: " + subject.group},
                  .x_caption = "Category (upper limits)",
                  .y_caption = "Frequency"},
        .x_scale = {scale.low, scale.high, scale.width}};
    std::vector<GraphPoint> expected;
    for (const FrequencyClass& c : classes) {
        histogram.bars.push_back({c.upper_boundary, c.observed.count});
        // Observed bars are given by their class's upper boundary, expected ones by its middle.
        // For a class of width 5 that ends at 10, the expected point is at 7.5, and its bar, 0.4 *
        // 5 = 2 wide, reaches from 6.5 to 8.5.
        expected.push_back({c.upper_boundary - scale.width / 2, c.expected.count});
    }
    // The expected counts are counts of classes, the open ones at either end included, so they
    // are bars as the observed ones are; the curve's place first sets the height of the axis.
    histogram.curve = expected;
    // The curve must be in place before this call: it gives the graph the last series that is
    // replaced below.
    GraphRecord graph = out_histogram_graph(histogram);
    graph.series.front().legend = "Observed";
    // The whole series is assigned, not just its points, so nothing of the curve's own style
    // remains and fields not named here take their defaults. The points can be moved because the
    // histogram holds a copy. The result relies on the observed bars being first in the record and
    // the expected counts last.
    graph.series.back() = {.series_class = SeriesClass::histogram,
                           .points = std::move(expected),
                           .legend = "Expected",
                           .marker_colour = PLOT_STYLE_CURVE,
                           .bar_colour = PLOT_STYLE_CURVE,
                           .bar_width = EXPECTED_SHARE * scale.width,
                           .bar_placement = BarPlacement::centred};
    return graph;
}

}  // namespace zem::anova
