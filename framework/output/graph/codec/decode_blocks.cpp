/*
 * Turns the raw blocks of one graph into a GraphRecord: texts, axes, labels and series.
 * out_decode_blocks runs the helpers, which read fixed offsets from the layout and replace
 * unusable values with an empty scale, a default style or a zero width. Missing numbers appear as
 * non-finite reals, so real_at passes these through for its callers to test. A series class that
 * cannot be drawn makes the whole result empty.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/console/text/text.hpp"
#include "framework/output/graph/codec/blocks.hpp"
#include "framework/output/graph/codec/profile.hpp"

namespace zem {
namespace {

using namespace layout;

/// The shortest decimal that the real stands for, so that a step of 0.1 is 0.1 again.
double real_at(std::string_view block, std::size_t offset) {
    const float stored = load_field<float>(block, offset);
    double value = stored;
    if (std::isfinite(stored)) {
        std::array<char, 32> digits{};
        // Without a precision, to_chars writes the fewest digits that read back as the same float.
        // Widening the float nearest to 0.1 directly would give about 0.1000000015; going through
        // the text "0.1" gives the double 0.1.
        const char* const end =
            std::to_chars(digits.data(), digits.data() + digits.size(), stored).ptr;
        std::from_chars(digits.data(), end, value);
    }
    return value;
}

std::string trimmed_text(std::string_view block, std::size_t offset, std::size_t size) {
    return std::string(trim_end(text_at(block, offset, size)));
}

GraphTexts decode_texts(const GraphBlocks& blocks) {
    const auto line = [&](std::size_t index) {
        return trimmed_text(blocks.titles[index], title_line::TEXT, title_line::TEXT_SIZE);
    };
    return {.titles = {line(0), line(1), line(2)},
            .x_caption = line(title_line::X_CAPTION_LINE),
            .y_caption = line(title_line::Y_CAPTION_LINE)};
}

// Empty both when the block asks for a scale from the data and when the stored limits are
// unusable, so callers handle the two cases alike.
std::optional<AxisScale> decode_scale(std::string_view axes, std::size_t start) {
    if (byte_at(axes, start + axis_scale::MODE) == axis_scale::FROM_DATA) return std::nullopt;
    const AxisScale scale{real_at(axes, start + axis_scale::MINIMUM),
                          real_at(axes, start + axis_scale::MAXIMUM),
                          real_at(axes, start + axis_scale::STEP)};
    // One NaN or infinity among the three makes the sum non-finite, and opposite infinities add up
    // to NaN. Finite values cannot overflow here, as they come from floats and are added as
    // doubles.
    const bool usable = std::isfinite(scale.minimum + scale.maximum + scale.step) &&
                        scale.minimum < scale.maximum && scale.step > 0;
    return usable ? std::optional(scale) : std::nullopt;
}

GraphAxis decode_axis(std::string_view axes, std::size_t entry, std::size_t scale) {
    // The opposite axis has a scale of its own at a fixed distance from this one; whether it is
    // usable is kept, its limits are not.
    return {
        .scale = decode_scale(axes, scale),
        .whole_numbers = byte_at(axes, entry + axis_entry::DECIMALS) == axis_entry::WHOLE_NUMBERS,
        .repeated_opposite = decode_scale(axes, scale + axis_block::OPPOSITE).has_value()};
}

std::vector<GraphLabel> decode_labels(std::string_view table) {
    std::vector<GraphLabel> labels;
    for (std::size_t slot = 0; slot < MAX_GRAPH_LABELS; ++slot) {
        const double position = real_at(table, label_table::VALUES + slot * sizeof(float));
        // A non-finite position marks an empty slot. Later slots are still read, so the filled
        // ones need not be adjacent.
        if (!std::isfinite(position)) continue;
        labels.push_back(
            {position, trimmed_text(table, slot * label_table::TEXT_SIZE, GRAPH_LABEL_LENGTH)});
    }
    return labels;
}

/// Without the missing points that fill up a short series.
std::vector<GraphPoint> decode_points(const SeriesBlocks& blocks) {
    const std::size_t shown = word_at(blocks.series, series_block::POINTS_SHOWN);
    // The count in the series block may exceed what the chain holds, so the smaller of the two
    // ends the loop.
    const std::size_t end = std::min(shown * point_chunk::POINT_SIZE, blocks.points.size());
    std::vector<GraphPoint> points;
    for (std::size_t at = 0; at < end; at += point_chunk::POINT_SIZE) {
        points.push_back({real_at(blocks.points, at), real_at(blocks.points, at + sizeof(float))});
    }
    // Undrawable points are removed from the end alone; those between drawable points stay in
    // place.
    while (!points.empty() && !points.back().drawable())
        points.pop_back();
    return points;
}

GraphSeries decode_series(const SeriesBlocks& blocks, std::size_t slot) {
    using namespace series_block;
    // An unset byte takes the default for this slot and this setting, which is why the offset is
    // passed on as well.
    const auto setting = [&](std::size_t offset) {
        const std::uint8_t value = byte_at(blocks.series, offset);
        return value == UNSET ? out_default_series_style(slot, offset) : value;
    };
    const auto series_class = static_cast<SeriesClass>(byte_at(blocks.series, CLASS));
    const double bar_width = real_at(blocks.series, BAR_WIDTH);
    // A series of class points has markers whatever its setting says; other classes need the value
    // 1. A negative bar width counts by its size, and a non-finite one becomes 0.
    GraphSeries series{.series_class = series_class,
                       .points = decode_points(blocks),
                       .legend = trimmed_text(blocks.series, LEGEND, LEGEND_SIZE),
                       .second_legend = trimmed_text(blocks.series, SECOND_LEGEND, LEGEND_SIZE),
                       .markers = series_class == SeriesClass::points || setting(MARKERS_ON) == 1,
                       .marker_symbol = setting(MARKER_SYMBOL),
                       .marker_colour = setting(MARKER_COLOUR),
                       .bar_colour = setting(BAR_COLOUR),
                       .line_dash = setting(LINE_DASH),
                       .line_colour = setting(LINE_COLOUR),
                       .bar_width = std::isfinite(bar_width) ? std::abs(bar_width) : 0};
    if (series.has_bars() && byte_at(blocks.series, BAR_STYLE) == CLASS_BARS)
        series.bar_placement = BarPlacement::below_boundary;
    return series;
}

// The class is cast from a raw byte and may match no enumerator, so it is tested before the series
// enters the graph.
bool can_be_drawn(const GraphSeries& series) {
    return series.series_class <= SeriesClass::steps || series.has_bars();
}

}  // namespace

std::optional<GraphRecord> out_decode_blocks(const GraphBlocks& blocks) {
    GraphRecord graph{.texts = decode_texts(blocks),
                      .x_axis = decode_axis(blocks.axes, axis_block::X_ENTRY, axis_block::X_SCALE),
                      .y_axis = decode_axis(blocks.axes, axis_block::Y_ENTRY, axis_block::Y_SCALE),
                      .kind_code = byte_at(blocks.axes, axis_block::KIND)};
    // Unless the x axis is shown with labels, both tables are ignored and the two label lists stay
    // empty.
    if (byte_at(blocks.axes, axis_block::X_ENTRY + axis_entry::SHOWN) == axis_entry::WITH_LABELS) {
        graph.labels = decode_labels(blocks.label_tables[label_table::FIRST_ROW_TABLE]);
        graph.second_row_labels = decode_labels(blocks.label_tables[label_table::SECOND_ROW_TABLE]);
    }
    // The slot number counts unused series too, so default styles do not shift: with slot 1
    // unused, the series in slot 2 becomes the second in the graph but keeps the defaults of slot
    // 2.
    for (std::size_t slot = 0; slot < blocks.series.size(); ++slot) {
        GraphSeries series = decode_series(blocks.series[slot], slot);
        // Unused slots are skipped before the class is tested, so they cannot cause the graph to
        // be refused.
        if (series.series_class == SeriesClass::unused) continue;
        if (!can_be_drawn(series)) return std::nullopt;
        graph.series.push_back(std::move(series));
    }
    return graph;
}

}  // namespace zem
