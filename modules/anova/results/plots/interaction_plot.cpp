/*
 * Asks which columns of a table of means to plot, how to arrange its factors and which level
 * combinations of the fixed factors to include, then draws one graph for each chosen column and
 * combination. The questions come in this order because each builds on the last: the number of
 * columns decides whether the arrangement is asked at all, and the arrangement decides which
 * factors are fixed. No answer at one of the steps ends the whole without a graph. The graphs are
 * all built before the first is shown, so that those without means can be dropped.
 */
#include "modules/anova/results/plots/interaction_plot.hpp"

#include <optional>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/output/graph/axis_scaling.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/choice_windows.hpp"
#include "modules/anova/results/plots/arrangement_dialog.hpp"
#include "modules/anova/results/plots/interaction_graph.hpp"
#include "modules/anova/stats/design/level_combinations.hpp"

namespace zem::anova {
namespace {

constexpr int MOST_VARIABLES = 10;

/// The columns to plot; none after Esc.
std::vector<int> select_variables(const std::vector<std::string>& names) {
    if (names.size() == 1) return {0};
    // An optional, because the result of mark_items is assigned back to it and is empty after Esc.
    // After a refusal the loop shows the same marks again, so the user corrects the choice instead
    // of starting over.
    std::optional marks = std::vector<bool>(names.size());
    marks->front() = true;
    while ((marks = mark_items({.title = " Variables to plot: ", .items = names}, *marks))) {
        const std::vector<int> columns = marked_indexes(*marks);
        if (columns.empty()) {
            refuse(" select at least one variable ");
        } else if (std::ssize(columns) > MOST_VARIABLES) {
            refuse(" too many variables; max = " + std::to_string(MOST_VARIABLES) + " ");
        } else {
            return columns;
        }
    }
    return {};
}

/// The level combinations of the fixed factors that are to have a graph; none after Esc.
std::vector<std::vector<int>> select_groups(const Analysis& analysis, std::span<const int> fixed) {
    // Without fixed factors there is one group, the empty combination, which gives one graph for
    // each column. An empty outer list would mean Esc to the caller.
    if (fixed.empty()) return {std::vector<int>()};
    const std::vector<int> counts = level_counts(analysis.design(), fixed);
    MarkingList list{.title = " Groups to plot: "};
    // Items are listed in the order of the combination numbers, so the index of a marked item can
    // be turned back into its levels below.
    for (int group = 0; group < combination_count(counts); ++group) {
        list.items.push_back(named_levels(analysis, fixed, level_combination(counts, group)));
    }
    const auto marks = mark_items(list, std::vector<bool>(list.items.size(), true));
    std::vector<std::vector<int>> groups;
    // Esc is turned into an empty list of marks and so gives no groups, just as when every mark is
    // removed.
    for (const int group : marked_indexes(marks.value_or(std::vector<bool>()))) {
        groups.push_back(level_combination(counts, group));
    }
    return groups;
}

/// A single graph of a main effect leaves nothing to ask.
std::optional<PlotPlan> plan_plots(const Design& design, const MeansTable& table,
                                   std::size_t variables) {
    const Arrangement offered(table.factors);
    if (table.factors.size() == 1 && variables == 1 && offered.readable(design)) {
        return PlotPlan{offered};
    }
    return mnv_arrange_plot_factors(design, offered);
}

void show_in_turn(std::span<const GraphRecord> graphs, PlotUse use) {
    for (const GraphRecord& graph : graphs) {
        // The question comes before the second and later graphs on the screen. Printing runs
        // through without asking.
        const bool asks = use == PlotUse::look && &graph != &graphs.front();
        if (asks && !con_ask_bottom_line(" NEXT GRAPH? (Y/N)")) return;
        // A graph that was not drawn ends the series, so its message does not come up again for
        // each graph that is left.
        if (!show_plot(graph, use)) return;
    }
}

}  // namespace

void mnv_plot_interaction(const Analysis& analysis, const PlottedMeans& means) {
    const HelpPage help(HELP_MEANS);
    const std::vector<int> columns = select_variables(means.column_names);
    if (columns.empty()) return;
    const auto plan = plan_plots(analysis.design(), means.table, columns.size());
    if (!plan) return;
    const auto groups = select_groups(analysis, plan->arrangement.fixed_factors());
    if (groups.empty()) return;

    std::vector<GraphRecord> graphs;
    // The groups run fastest: with 2 columns and 3 groups, the three graphs of the first column
    // come before those of the second.
    for (const int column : columns) {
        for (const std::vector<int>& group : groups) {
            GraphRecord graph =
                interaction_graph(analysis, means, plan->arrangement, column, group);
            // A graph whose y extent is empty is left out, and the others are still shown. Only
            // when none is left does the user get the message below.
            if (!out_graph_extent(graph).y.empty()) graphs.push_back(std::move(graph));
        }
    }
    if (graphs.empty()) return refuse(" INVALID GROUP WAS SELECTED ");
    show_in_turn(graphs, plan->use);
}

}  // namespace zem::anova
