/*
 * Plots canonical scores, computed case by case from the observations as the data file is read.
 * The show functions ask for a group or roots and echo the choice on the screen, then call the
 * functions that build a graph record, and show it if there is one. Capacity depends on the
 * design, the model size and the number of roots, and is worked out before any case is read. For
 * scatterplots it also decides whether points are split by group.
 */
#include "modules/discriminant/results/score_plots.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/files/data_file.hpp"
#include "modules/common/plots/normal_histogram.hpp"
#include "modules/common/plots/scatterplot.hpp"
#include "modules/discriminant/data/observations.hpp"
#include "modules/discriminant/data/plot_values.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/results/sheets.hpp"
#include "modules/discriminant/results/step_context.hpp"
#include "modules/discriminant/setup/score_choices.hpp"
#include "modules/discriminant/stats/canonical_scores.hpp"
#include "modules/discriminant/stats/work_space.hpp"

namespace zem::discriminant {
namespace {

constexpr int HISTOGRAM_PICK_ROW = 17;
constexpr int SCATTERPLOT_PICK_ROW = 18;

struct ScoredPoint {
    GraphPoint point;
    std::optional<int> group;
};

/// Tells the user what the scores lack. False when there are none.
template <typename Value>
bool can_be_drawn(const std::optional<PlotValues<Value>>& plot) {
    constexpr int NOTE_ROW = 24;
    if (!plot) return false;
    // One score is enough to pass here. The histogram has a stricter minimum, which its caller
    // reports when no graph comes back.
    if (plot->values.empty()) refuse(NO_SCORED_CASES);
    if (plot->cut) {
        con_clear_lines(NOTE_ROW, 1);
        con_put_text(NOTE_ROW, 1,
                     " Only first " + padded(std::to_string(plot->values.size()), 8) +
                         "cases will be plotted ",
                     Colour::highlight);
        // Waits for a key so that the note can be read before the graph replaces it.
        con_wait_key_bottom();
    }
    return !plot->values.empty();
}

/// "Root 1 , Group: MALE    ; Standardized": the number and the label keep their columns.
std::string histogram_title(const ScoreRequest& request, int root, std::optional<int> group) {
    constexpr int NUMBER_WIDTH = 2;
    const std::string cases =
        group ? ", Group: " + padded(request.context.labels.groups[*group], SHORT_NAME_LENGTH) + ";"
              : ", all groups; ";
    return "Root " + padded(std::to_string(root + 1), NUMBER_WIDTH) + cases + " " +
           request.kind_text();
}

GraphTexts scatterplot_texts(const ScoreRequest& request, int x_root, int y_root) {
    // Roots are indexes from 0 but are labelled from 1, so x_root 0 and y_root 1 give "Root 1 vs.
    // Root 2".
    const std::vector<std::string> roots = root_labels(request.scorer.roots());
    const std::string kind = request.standardized() ? " (stdrd.)" : "";
    return {.titles = {roots[x_root] + " vs. " + roots[y_root]},
            .x_caption = roots[x_root] + kind,
            .y_caption = roots[y_root] + kind};
}

// An entry is made for each label first, so that a group index addresses its own entry and a group
// without points keeps its place. Each point must have a group, as it is dereferenced unchecked;
// the filter in score_scatterplot sees to that when plotting by group.
std::vector<PointGroup> by_group(std::span<const ScoredPoint> scored, const Labels& labels) {
    std::vector<PointGroup> groups;
    for (const std::string& label : labels.groups) {
        groups.push_back({.label = label});
    }
    for (const ScoredPoint& each : scored) {
        groups[*each.group].points.push_back(each.point);
    }
    return groups;
}

void show_histogram(const ScoreRequest& request, std::optional<int> group) {
    const int roots = request.scorer.roots();
    // With a single root there is nothing to choose, so index 0 is taken without asking. An empty
    // pick ends the call.
    const std::optional<int> root =
        roots == 1 ? 0 : dsc_pick_label(root_labels(roots), HISTOGRAM_PICK_ROW, " SELECT ROOT: ");
    if (!root) return;
    if (const auto graph = score_histogram(request, *root, group)) show_graph_of(*graph);
}

}  // namespace

std::optional<GraphRecord> score_histogram(const ScoreRequest& request, int root,
                                           std::optional<int> group) {
    const StepContext& context = request.context;
    // Checked before reading, so a model too large for the histogram is refused without a pass
    // through the data.
    if (!score_histogram_fits(context.spec.design(), context.model.size(),
                              request.scorer.roots())) {
        refuse(TOO_MANY_VARIABLES);
        return std::nullopt;
    }
    // An empty group lets all cases through, including those that belong to none.
    const auto drawn = [&](std::optional<int> of_case) { return !group || of_case == group; };
    const auto score_of = [&](const Observation& seen) -> std::optional<double> {
        return request.scorer.score(root, seen.values);
    };
    auto plot = dsc_read_plot_values<double>(context.reader(), HISTOGRAM_CAPACITY, drawn, score_of);
    if (!can_be_drawn(plot)) return std::nullopt;
    std::optional<GraphRecord> graph = srg_histogram_with_normal_curve(
        {histogram_title(request, root, group)}, std::move(plot->values));
    // One or two scores get past can_be_drawn, so an empty graph is explained to the user here.
    if (!graph) refuse(" Less than 3 valid values ");
    return graph;
}

std::optional<GraphRecord> score_scatterplot(const ScoreRequest& request, int x_root, int y_root) {
    const StepContext& context = request.context;
    const CanonicalScorer& scorer = request.scorer;
    const ScatterplotCapacity room =
        score_scatterplot_capacity(context.spec.design(), context.model.size(), scorer.roots());
    // When there is room to plot by group, cases of no group are dropped while reading. Otherwise
    // they stay in with an empty group, which is harmless because the single-series path below
    // never looks at it.
    const auto plot = dsc_read_plot_values<ScoredPoint>(
        context.reader(), room.points,
        [&](std::optional<int> group) { return !room.by_group || group; },
        [&](const Observation& seen) -> std::optional<ScoredPoint> {
            return ScoredPoint{
                {scorer.score(x_root, seen.values), scorer.score(y_root, seen.values)}, seen.group};
        });
    if (!can_be_drawn(plot)) return std::nullopt;

    const GraphTexts texts = scatterplot_texts(request, x_root, y_root);
    const ScatterStyle style{.equation = true, .band = true, .ticks = DISCRIMINANT_TICKS};
    if (room.by_group) {
        return dsc_scatter_groups_with_fit(texts, by_group(plot->values, context.labels), style);
    }
    // Strips the groups and keeps the order of the points. The vector is sized beforehand because
    // transform writes through a plain iterator and does not append.
    std::vector<GraphPoint> points(plot->values.size());
    std::ranges::transform(plot->values, points.begin(), &ScoredPoint::point);
    return srg_scatter_with_fit(texts, std::move(points), style);
}

// The group is asked for first and written on the screen, so that it stays in view while the root
// is being picked.
void show_group_histogram(const ScoreRequest& request) {
    const std::vector<std::string>& groups = request.context.labels.groups;
    const std::optional<int> group = dsc_pick_label(groups, HISTOGRAM_PICK_ROW, " SELECT GROUP: ");
    if (!group) return;
    con_put_text(14, 40, " for group: ");
    // Continues from where the previous text ended, so the two calls must stay together in this
    // order.
    con_write_text(padded(groups[*group], SHORT_NAME_LENGTH + 1), Colour::value);
    show_histogram(request, group);
}

void show_combined_histogram(const ScoreRequest& request) {
    show_histogram(request, std::nullopt);
}

// The picks are made in turn, and the first is written beside the menu item before the second is
// asked for. Leaving either pick empty ends the call without reading the data.
void show_score_scatterplot(const ScoreRequest& request) {
    constexpr int ITEM_ROW = 16;
    const std::vector<std::string> roots = root_labels(request.scorer.roots());
    const auto x = dsc_pick_label(roots, SCATTERPLOT_PICK_ROW, " SELECT FIRST ROOT FOR PLOT: ");
    if (!x) return;
    con_put_text(ITEM_ROW, 43, "- " + padded(roots[*x], SHORT_NAME_LENGTH) + " by", Colour::value);
    const auto y = dsc_pick_label(roots, SCATTERPLOT_PICK_ROW, " SELECT SECOND ROOT FOR PLOT: ");
    if (!y) return;
    con_put_text(ITEM_ROW, 57, roots[*y], Colour::value);
    if (const auto graph = score_scatterplot(request, *x, *y)) show_graph_of(*graph);
}

}  // namespace zem::discriminant
