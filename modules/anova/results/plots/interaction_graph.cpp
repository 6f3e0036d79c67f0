/*
 * Draws the means of an effect as lines over the levels of its factors. A layout object turns
 * line, block and place into an x position and into a row of the table of means; the points and
 * the axis labels both use it, so they stay aligned. The series are collected first, then the y
 * axis is scaled to their common extent, and the finished record gets its markers and labels last.
 * One call makes the graph for one column of the means and one combination of fixed levels.
 */
#include "modules/anova/results/plots/interaction_graph.hpp"

#include <vector>

#include "framework/output/graph/axis_scaling.hpp"
#include "framework/output/plots/xy_plots.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/design/level_combinations.hpp"

namespace zem::anova {
namespace {

constexpr int Y_TICKS = 10;
// With more lines than symbols the symbols repeat: the seventh line, index 6, has symbol 0 again.
constexpr int MARKER_SYMBOLS = 6;
constexpr std::size_t TITLE_LENGTH = 62;

/// Where the means of one graph stand, in their table and on the x axis.
class Layout {
public:
    // `fixed_levels` follows the order of the arrangement's fixed factors and must not be longer
    // than that list. A part without a factor counts as one level, so the loops over lines and
    // blocks still run once.
    Layout(const Design& design, const Arrangement& arrangement, std::span<const int> fixed_levels)
        : lines(level_count(design, arrangement.line_factor())),
          places(level_count(design, arrangement.upper_factor())),
          blocks(level_count(design, arrangement.lower_factor())),
          design_(design),
          arrangement_(arrangement),
          fixed_(design.factor_count()) {
        for (std::size_t i = 0; i < fixed_levels.size(); ++i) {
            fixed_[arrangement.fixed_factors()[i]] = fixed_levels[i];
        }
    }

    /// One position stays free between two blocks.
    double x(int block, double place) const { return block * (places + 1) + place + 1; }

    const MeansRow& row(const MeansTable& table, int line, int block, int place) const {
        // The levels are first gathered by factor number, starting from the fixed ones, and then
        // read out in the table's order of factors. The arrangement may therefore differ from that
        // order without touching the table.
        std::vector<int> level_of = fixed_;
        level_of[arrangement_.upper_factor()] = place;
        if (const auto factor = arrangement_.line_factor()) level_of[*factor] = line;
        if (const auto factor = arrangement_.lower_factor()) level_of[*factor] = block;
        std::vector<int> position;
        for (const int factor : table.factors) {
            position.push_back(level_of[factor]);
        }
        // The table's rows must be in the order of `mnv_cell_index`, with the counts and the
        // positions listed for the same sequence of factors.
        return table.rows[mnv_cell_index(level_counts(design_, table.factors), position)];
    }

    const int lines;
    const int places;  ///< in a block
    const int blocks;

private:
    // Held by reference, so the design and the arrangement must outlive the layout.
    const Design& design_;
    const Arrangement& arrangement_;
    std::vector<int> fixed_;  ///< by factor
};

std::vector<GraphPoint> line_points(const Layout& layout, const MeansTable& table, int column,
                                    int line) {
    std::vector<GraphPoint> points;
    for (int block = 0; block < layout.blocks; ++block) {
        // The missing point separates the blocks, so that the line does not run on from one into
        // the next. Two blocks of three places give 3 + 1 + 3 = 7 points.
        if (block > 0) points.push_back(GraphPoint::missing());
        for (int place = 0; place < layout.places; ++place) {
            const auto& means = layout.row(table, line, block, place).means;
            // A cell without means still adds a point, a missing one, so the gap shows at its
            // place and its neighbours are not joined across it.
            points.push_back(means ? GraphPoint{layout.x(block, place), (*means)[column]}
                                   : GraphPoint::missing());
        }
    }
    return points;
}

/// The only measure of a design with repeated measures has no name of its own.
std::string y_caption(const Analysis& analysis, const std::string& column_name) {
    const Design& design = analysis.design();
    // Comparing the names tells the measure itself, "Var.1", from a linear combination such as
    // "Comb.  1", which keeps its own caption.
    const bool unnamed =
        design.occasions > 1 && design.measures() == 1 && column_name == measure_name(analysis, 0);
    return unnamed ? "Dependent variables" : "Variable: " + column_name;
}

GraphTexts graph_texts(const Analysis& analysis, const PlottedMeans& means,
                       const Arrangement& arrangement, int column,
                       std::span<const int> fixed_levels) {
    const std::size_t order = arrangement.factors().size();
    const std::string effect =
        order == 1 ? "main effect" : std::to_string(order) + "-way interaction";
    std::string fixed = named_levels(analysis, arrangement.fixed_factors(), fixed_levels);
    // The longer form names factor and level. If it does not fit, the level labels stand alone,
    // without the factors' names. With no fixed factors this title is empty.
    if (fixed.size() > TITLE_LENGTH) {
        fixed = level_labels(analysis, arrangement.fixed_factors(), fixed_levels);
    }
    std::string x_caption = factor_name(analysis.design(), arrangement.upper_factor());
    if (const auto lower = arrangement.lower_factor()) {
        x_caption += " (upper), " + factor_name(analysis.design(), *lower) + " (lower)";
    }
    return {.titles = {means.title + ": " + effect, means.test_line, fixed},
            .x_caption = x_caption,
            .y_caption = y_caption(analysis, means.column_names[column])};
}

void label_x_axis(GraphRecord& graph, const Analysis& analysis, const Arrangement& arrangement,
                  const Layout& layout) {
    for (int block = 0; block < layout.blocks; ++block) {
        for (int place = 0; place < layout.places; ++place) {
            graph.labels.push_back(
                {layout.x(block, place),
                 mnv_write_level_label(analysis, arrangement.upper_factor(), place)});
        }
        if (const auto lower = arrangement.lower_factor()) {
            // Dividing by 2.0 keeps the half that centres the label under an even number of
            // places: four places give 1.5, which is x = 2.5 in the first block. Three give 1.0,
            // which is x = 2.
            graph.second_row_labels.push_back({layout.x(block, (layout.places - 1) / 2.0),
                                               mnv_write_level_label(analysis, *lower, block)});
        }
    }
}

}  // namespace

std::string named_levels(const Analysis& analysis, std::span<const int> factors,
                         std::span<const int> levels) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        names.push_back(factor_name(analysis.design(), factors[i]) + "-" +
                        mnv_write_level_label(analysis, factors[i], levels[i]));
    }
    return joined(names, ", ");
}

GraphRecord interaction_graph(const Analysis& analysis, const PlottedMeans& means,
                              const Arrangement& arrangement, int column,
                              std::span<const int> fixed_levels) {
    const Layout layout(analysis.design(), arrangement, fixed_levels);
    XyGraph lines{.texts = graph_texts(analysis, means, arrangement, column, fixed_levels),
                  .x_scale = {0, layout.x(layout.blocks - 1, layout.places), 1}};
    GraphExtent extent;
    for (int line = 0; line < layout.lines; ++line) {
        PlotSeries series{.points = line_points(layout, means.table, column, line)};
        if (const auto factor = arrangement.line_factor()) {
            series.legend = factor_name(analysis.design(), *factor);
            series.second_legend = mnv_write_level_label(analysis, *factor, line);
        }
        // The extent has to take in the points before the series is moved away on the next step.
        extent.include(series.points);
        lines.series.push_back(std::move(series));
    }
    // Scaled after the loop, since the axis must hold the means of all lines and not those of one.
    lines.y_scale = out_scale_axis(extent.y, Y_TICKS);

    GraphRecord graph = out_build_xy_graph(lines);
    for (int line = 0; line < layout.lines; ++line) {
        // Relies on the record keeping the series in the order in which they were added, one for
        // each line. The marker takes over the line's colour, so this has to follow the building
        // of the graph, where that colour is set.
        GraphSeries& series = graph.series[line];
        series.markers = true;
        series.marker_symbol = static_cast<std::uint8_t>(line % MARKER_SYMBOLS);
        series.marker_colour = series.line_colour;
    }
    label_x_axis(graph, analysis, arrangement, layout);
    return graph;
}

}  // namespace zem::anova
