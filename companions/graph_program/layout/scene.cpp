/*
 * Turns a graph record into a scene of placed texts, ticks and clipped traces. Composer keeps the
 * free part of the page in one box and cuts it down in a fixed order: titles, legend, captions,
 * then the room of the axes. The rulers that map data to the page are made afresh from that box at
 * each use, so anything placed by them must wait until the cuts that affect it are done. The
 * traces of the series therefore come last.
 */
#include "companions/graph_program/layout/scene.hpp"

#include <algorithm>
#include <cmath>

#include "companions/graph_program/layout/ticks.hpp"
#include "companions/graph_program/layout/traces.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/graph/axis_scaling.hpp"

namespace zem::graph {
namespace {

struct Scales {
    AxisScale x;
    AxisScale y;
};

/// An axis without a scale takes it from the data, with the whole of every bar.
Scales scales_of(const GraphRecord& graph) {
    constexpr int TICKS = 10;
    GraphExtent extent = out_graph_extent(graph);
    for (const GraphSeries& series : graph.series) {
        if (!series.has_bars()) continue;
        for (const GraphPoint& top : series.points) {
            const BarSides sides = series.bar_sides(top.x);
            // Both sides at height 0 bring in the full width of the bar and the base line it
            // stands on; the points alone would give only the middle and the top.
            extent.include({{sides.left, 0}, {sides.right, 0}});
        }
    }
    return {graph.x_axis.scale.value_or(out_scale_axis(extent.x, TICKS)),
            graph.y_axis.scale.value_or(out_scale_axis(extent.y, TICKS))};
}

std::string legend_of(const GraphSeries& series) {
    // The outer trim removes the joining space when either legend is blank, so a series with
    // neither gives an empty text.
    return std::string(
        trim(std::string(trim(series.legend)) + ' ' + std::string(trim(series.second_legend))));
}

// Counted in characters, one byte each; 0 for no labels.
double longest_of(const std::vector<GraphLabel>& labels) {
    std::size_t longest = 0;
    for (const GraphLabel& label : labels)
        longest = std::max(longest, label.text.size());
    return static_cast<double>(longest);
}

/// How a row of labels is kept from colliding.
struct LabelRow {
    // Only every stride-th label is drawn, from the first on. The height is the room below the
    // axis that the row takes, 0 when it is empty.
    std::vector<GraphLabel> labels;
    std::size_t stride = 1;
    bool slanted = false;
    bool staggered = false;
    double height = 0;
};

/// Cuts the parts of the page from its edges inwards; what is left is the frame.
class Composer {
public:
    // Keeps references, so the graph and the medium must outlive the composer. Three characters
    // beyond the padding stay free on the right, enough for half of a six-character label centred
    // on the right edge of the frame.
    Composer(const GraphRecord& graph, const Medium& medium)
        : graph_(graph),
          medium_(medium),
          scales_(scales_of(graph)),
          free_{medium.padding, medium.padding,
                medium.width - medium.padding - 3 * medium.character_width,
                medium.height - medium.padding} {}

    // For one use only, on a temporary, because the scene is moved out at the end.
    Scene compose() && {
        place_titles();
        place_legend();
        place_captions();
        place_axes();
        for (const GraphSeries& series : graph_.series) {
            scene_.traces.push_back(trace_series(series, x_ruler(), y_ruler()));
        }
        return std::move(scene_);
    }

private:
    // At least one unit long even when the cuts have used up the page, so the frame is never
    // inside out, which Box::nearest_to relies on.
    Ruler x_ruler() const { return {scales_.x, free_.left, std::max(free_.right, free_.left + 1)}; }
    // Runs from bottom to top, since y on the page grows downwards while values grow upwards.
    Ruler y_ruler() const { return {scales_.y, std::max(free_.bottom, free_.top + 1), free_.top}; }

    // Takes one line and returns its middle: with the top at 10 and lines of 16, the top moves to
    // 26 and the text goes at 18.
    double cut_top_line() { return (free_.top += medium_.line_height) - medium_.line_height / 2; }
    double cut_bottom_line() {
        return (free_.bottom -= medium_.line_height) + medium_.line_height / 2;
    }

    void place_titles() {
        TextRole role = TextRole::title;
        for (const std::string& title : graph_.texts.titles) {
            // A blank title takes no line, and the first one that is not blank gets the larger
            // role.
            if (trim(title).empty()) continue;
            scene_.texts.push_back(
                {{medium_.width / 2, cut_top_line()}, std::string(trim(title)), role});
            role = TextRole::caption;
        }
        free_.top += medium_.padding;
    }

    /// In columns of equal width below everything else.
    void place_legend() {
        std::vector<const GraphSeries*> named;
        std::size_t longest = 0;
        for (const GraphSeries& series : graph_.series) {
            if (!legend_of(series).empty()) named.push_back(&series);
            longest = std::max(longest, legend_of(series).size());
        }
        // Besides saving the work, this keeps the number of rows below from being 0, by which the
        // columns are divided.
        if (named.empty()) return;

        const double gap = medium_.character_width;
        const double sample = 5 * gap;
        // Five characters of sample, one of gap, the longest legend and two to spare: a legend of
        // 10 characters makes columns of 18.
        const double column_width = sample + static_cast<double>(longest + 3) * gap;
        // At least one column, even when a legend is wider than the page.
        const auto most_columns =
            static_cast<std::size_t>(std::max(1.0, medium_.width / column_width));
        const std::size_t rows = (named.size() + most_columns - 1) / most_columns;
        // Worked out again from the rows to even them out: 5 legends with room for 4 columns need
        // 2 rows, and then 3 columns give 3 and 2 instead of 4 and 1.
        const std::size_t columns = (named.size() + rows - 1) / rows;
        const double left =
            std::floor((medium_.width - static_cast<double>(columns) * column_width) / 2 + gap);
        const double top = free_.bottom - static_cast<double>(rows) * medium_.line_height;

        for (std::size_t i = 0; i < named.size(); ++i) {
            const double x = left + static_cast<double>(i % columns) * column_width;
            const std::size_t row = i / columns;
            const double y = top + (static_cast<double>(row) + 0.5) * medium_.line_height;
            const double half = medium_.line_height / 4;
            scene_.traces.push_back(
                trace_sample(*named[i], {x, y - half, x + sample - gap / 4, y + half}));
            scene_.texts.push_back(
                {{x + sample + gap, y}, legend_of(*named[i]), TextRole::label, Anchor::start});
        }
        free_.bottom = top - medium_.padding / 2;
    }

    /// Takes their room; they are centred once the frame is known.
    void place_captions() {
        if (!trim(graph_.texts.x_caption).empty()) {
            // The height is settled now, but the middle of the frame is not known until the axes
            // have taken their room.
            x_caption_y_ = cut_bottom_line();
            free_.bottom -= medium_.padding / 2;
        }
        const std::string y_caption(trim(graph_.texts.y_caption));
        if (y_caption.empty()) return;
        // Turned text takes a strip at the left and is placed later; otherwise the caption gets a
        // line of its own above the frame at once.
        if (medium_.turns_text) {
            free_.left += medium_.line_height + medium_.padding / 2;
        } else {
            scene_.texts.push_back(
                {{free_.left, cut_top_line()}, y_caption, TextRole::caption, Anchor::start});
        }
    }

    // Reads the finished frame, so it must follow its assignment in place_axes.
    void centre_captions() {
        const Box& frame = scene_.frame;
        if (const std::string caption(trim(graph_.texts.x_caption)); !caption.empty()) {
            scene_.texts.push_back(
                {{frame.left + frame.width() / 2, x_caption_y_}, caption, TextRole::caption});
        }
        if (const std::string caption(trim(graph_.texts.y_caption));
            !caption.empty() && medium_.turns_text) {
            const Spot spot{medium_.padding + medium_.line_height / 2,
                            frame.top + frame.height() / 2};
            scene_.texts.push_back({spot, caption, TextRole::caption, Anchor::middle, 90});
        }
    }

    std::vector<GraphLabel> y_numbers() const {
        // Numbers one above another collide by height alone, so their length does not count, and
        // 1.4 lines must lie between their middles.
        return number_ticks(y_ruler(), graph_.y_axis.whole_numbers, {0, 1.4 * medium_.line_height});
    }

    void place_axes() {
        // The room of the y numbers is known before the height of the frame is: fewer are no wider.
        free_.left += longest_of(y_numbers()) * medium_.character_width + medium_.axis_depth;
        // The rows are arranged after the left side has been cut, because collisions depend on the
        // final width, and before the bottom is cut, because their heights decide how much to
        // take.
        const LabelRow first = arrange(first_row_labels());
        const LabelRow second = arrange(labels_on(x_ruler(), graph_.second_row_labels));
        free_.bottom -= medium_.axis_depth + first.height + second.height;
        // Taken from the rulers and not from the free box, so that the frame has their least size
        // too. The start of the y ruler is the bottom.
        scene_.frame = {x_ruler().start, y_ruler().end, x_ruler().end, y_ruler().start};

        const double below = scene_.frame.bottom + medium_.axis_depth;
        place_row(first, below, TextRole::label);
        place_row(second, below + first.height, TextRole::caption);
        // Ticks go only where a label of the first row is drawn.
        for (std::size_t i = 0; i < first.labels.size(); i += first.stride) {
            scene_.x_ticks.push_back(x_ruler().place_of(first.labels[i].position));
        }
        // Chosen again for the final height, which may leave room for fewer numbers than the first
        // call did.
        for (const GraphLabel& number : y_numbers()) {
            // The 0 is moved to the left edge of the frame, and a tick that rounding put just
            // outside is brought back in.
            const Spot spot = scene_.frame.nearest_to({0, y_ruler().place_of(number.position)});
            scene_.y_ticks.push_back(spot.y);
            scene_.texts.push_back(
                {{spot.x - medium_.axis_depth, spot.y}, number.text, TextRole::label, Anchor::end});
        }
        centre_captions();
    }

    std::vector<GraphLabel> first_row_labels() const {
        if (!graph_.labels.empty()) return labels_on(x_ruler(), graph_.labels);
        // Asks for two characters between numbers, more than the one that arrange asks for, so
        // numbers chosen by this test are not slanted or staggered there.
        return number_ticks(x_ruler(), graph_.x_axis.whole_numbers,
                            {medium_.character_width, 2 * medium_.character_width});
    }

    /// Labels that collide are slanted or, where text cannot turn, staggered; then thinned.
    LabelRow arrange(std::vector<GraphLabel> labels) const {
        constexpr double SINE = 0.71;
        const double character = medium_.character_width;
        LabelRow row{.labels = std::move(labels), .height = medium_.line_height};
        // No labels, no height: the row then takes no room from the frame.
        if (row.labels.empty()) return {};
        const std::size_t stride = clear_stride(row.labels, x_ruler(), {character, character});
        if (stride == 1) return row;

        if (medium_.turns_text) {
            row.slanted = true;
            // Slanted labels lie side by side, so their length no longer counts, only the distance
            // between them.
            row.stride = clear_stride(row.labels, x_ruler(), {0, 2 * character});
            // The height of the longest label at 45 degrees: 10 characters of 7 units add 49.7.
            row.height += longest_of(row.labels) * character * SINE;
        } else {
            row.staggered = true;
            row.stride = (stride + 1) / 2;
            row.height *= 2;
        }
        return row;
    }

    void place_row(const LabelRow& row, double top, TextRole role) {
        for (std::size_t i = 0; i < row.labels.size(); i += row.stride) {
            // Every second label drawn goes to the lower line: with a stride of 2, label 0 is
            // upper, 2 lower and 4 upper.
            const bool lower = row.staggered && i / row.stride % 2 == 1;
            const double lines_down = lower ? 1.5 : row.slanted ? 0.25 : 0.5;
            scene_.texts.push_back({.spot = {x_ruler().place_of(row.labels[i].position),
                                             top + lines_down * medium_.line_height},
                                    .text = row.labels[i].text,
                                    .role = role,
                                    .anchor = row.slanted ? Anchor::end : Anchor::middle,
                                    .degrees = row.slanted ? 45 : 0});
        }
    }

    const GraphRecord& graph_;
    const Medium& medium_;
    Scales scales_;
    Box free_;
    double x_caption_y_ = 0;
    Scene scene_{};
};

}  // namespace

// The composer lives only within this expression, as long as both references are sure to hold.
Scene lay_out(const GraphRecord& graph, const Medium& medium) {
    return Composer(graph, medium).compose();
}

}  // namespace zem::graph
