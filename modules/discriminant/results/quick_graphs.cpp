/*
 * Draws the quick scatterplots and histograms by reading the cases again and keeping the values
 * that a filter and a conversion function let through. Both graphs follow one path: recheck the
 * data file, show a wait text, read up to a fixed number of values, report what is lacking, then
 * hand the values to the shared plot code. An empty result at any stage ends the path without a
 * graph.
 */
#include "modules/discriminant/results/quick_graphs.hpp"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/plots/normal_histogram.hpp"
#include "modules/common/plots/scatterplot.hpp"
#include "modules/discriminant/data/observations.hpp"
#include "modules/discriminant/data/plot_values.hpp"
#include "modules/discriminant/panels.hpp"

namespace zem::discriminant {
namespace {

constexpr int MAX_POINTS = 3500;
constexpr int MAX_VALUES = 6000;

/// Tells the user what the values lack. False when they are too few for a graph.
template <typename Value>
bool can_be_drawn(const std::optional<PlotValues<Value>>& plot) {
    constexpr std::size_t LEAST_VALUES = 3;
    if (!plot) return false;
    const std::size_t count = plot->values.size();
    // A cut is only a notice: the graph is still drawn from the values that were kept.
    if (plot->cut) refuse(" Only the first " + std::to_string(count) + " cases will be included. ");
    // The note on oversized cases takes the place of the one on too few values, but the count
    // still decides the result. With 2 values left, the user sees the first note and no graph
    // follows.
    if (plot->oversized_cases > 0) {
        refuse(" " + std::to_string(plot->oversized_cases) + " case(s) with values above 1E15 " +
               (plot->substituted ? "shown at the mean " : "left out "));
    } else if (count < LEAST_VALUES) {
        refuse(" Less than two valid cases in data file ");
    }
    return count >= LEAST_VALUES;
}

}  // namespace

std::optional<GraphRecord> dsc_quick_scatterplot(const QuickGraphSource& source, Scatter kind,
                                                 int x, int y) {
    if (!recheck_data_file()) return std::nullopt;
    con_show_wait_text(1, 1, " Preparing scatterplot ... ");
    const auto point_of = [&](const Observation& seen) -> std::optional<GraphPoint> {
        // The reader is asked for x and y alone, so their values sit at 0 and 1, whereas the group
        // means are indexed by the full list of variables. For x = 4 and y = 2, values[0] is
        // paired with means[4] and values[1] with means[2].
        if (kind == Scatter::total) return GraphPoint{seen.values[0], seen.values[1]};
        if (!seen.group) return std::nullopt;
        const std::span<const double> means = source.data.group_means.row(*seen.group);
        return GraphPoint{seen.values[0] - means[x], seen.values[1] - means[y]};
    };
    // A pooled plot needs a group for its means, so cases of no group are filtered out; the total
    // plot takes them too.
    const auto drawn = [&](std::optional<int> group) { return kind == Scatter::total || group; };
    auto plot = dsc_read_plot_values<GraphPoint>(
        ObservationReader::of(source.spec, source.data, std::array{x, y}), MAX_POINTS, drawn,
        point_of);
    if (!can_be_drawn(plot)) return std::nullopt;

    GraphTexts texts{.x_caption = source.labels.variables[x],
                     .y_caption = source.labels.variables[y]};
    texts.titles[0] = texts.x_caption + " vs. " + texts.y_caption +
                      (kind == Scatter::pooled ? "; pooled within" : "");
    return srg_scatter_with_fit(texts, std::move(plot->values),
                                {.equation = true, .band = true, .ticks = DISCRIMINANT_TICKS});
}

std::optional<GraphRecord> dsc_quick_histogram(const QuickGraphSource& source,
                                               std::optional<int> group, int variable) {
    if (!recheck_data_file()) return std::nullopt;
    con_show_wait_text(1, 1, " Preparing histogram ... ");
    // Without a group the filter passes all cases, even those of no group. With one, a case of no
    // group fails, because an empty optional never equals a set one.
    const auto drawn = [&](std::optional<int> of_case) { return !group || of_case == group; };
    const auto value_of = [&](const Observation& seen) -> std::optional<double> {
        return seen.values[0];
    };
    auto plot = dsc_read_plot_values<double>(
        ObservationReader::of(source.spec, source.data, std::array{variable}), MAX_VALUES, drawn,
        value_of);
    if (!can_be_drawn(plot)) return std::nullopt;

    // The index counts within the analysis, so it is translated through the spec into the number
    // by which the data file knows the variable.
    return srg_histogram_with_normal_curve(
        {"Frequency Distribution: " + source.labels.variables[variable],
         group ? "Group: " + source.labels.groups[*group] : ""},
        std::move(plot->values), {.labels_from = &dat_variable(source.spec.variables[variable])});
}

}  // namespace zem::discriminant
