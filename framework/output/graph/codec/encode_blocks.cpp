/*
 * Turns the typed parts of a graph into the bytes of blocks that the caller has already placed,
 * using the offsets of the layout. Text is cut to its field and reals are narrowed to four bytes.
 * Where a graph gives no value, the byte keeps what it held, so the state of a block before the
 * call matters: RecordImage clears it first, but leaves the user's settings in it. The chain
 * pointer and the point counts of a series are written by RecordImage, not here.
 */
#include "framework/output/graph/codec/encode_blocks.hpp"

#include <algorithm>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

using namespace layout;

void set_real(Block block, std::size_t offset, double value) {
    store_field<float>(block, offset, con_real8_to_real4(value));
}

void encode_scale(Block block, const AxisScale& scale) {
    set_byte(block, axis_scale::MODE, axis_scale::GIVEN);
    set_real(block, axis_scale::MINIMUM, scale.minimum);
    set_real(block, axis_scale::MAXIMUM, scale.maximum);
    set_real(block, axis_scale::STEP, scale.step);
}

// `entry` and `scale` are offsets of the near side; adding OPPOSITE to either reaches the far
// side.
void encode_axis(Block axes, std::size_t entry, std::size_t scale, const GraphAxis& axis) {
    using namespace axis_entry;
    set_byte(axes, entry + SHOWN, WITH_NUMBERS);
    set_byte(axes, entry + LABEL_FORMAT, AUTOMATIC);
    set_byte(axes, entry + DECIMALS, axis.whole_numbers ? WHOLE_NUMBERS : AUTOMATIC);
    set_byte(axes, entry + LAST_SETTING, 0);
    // For the Y entry this copies 0x0C to 0x0F onto 0x28 to 0x2B. LAST_SETTING lies just behind
    // the copied bytes and is not mirrored.
    std::ranges::copy(axes.subspan(entry + LABEL_FORMAT, MIRRORED_BYTES),
                      &axes[entry + axis_block::OPPOSITE + LABEL_FORMAT]);
    // Without a scale the bytes stay as they are; in a cleared block the mode is then 0, which is
    // FROM_DATA.
    if (!axis.scale) return;
    encode_scale(axes.subspan(scale, axis_scale::SIZE), *axis.scale);
    if (axis.repeated_opposite) {
        encode_scale(axes.subspan(scale + axis_block::OPPOSITE, axis_scale::SIZE), *axis.scale);
    }
}

/// A name takes eight characters and a zero byte; only a longer legend fills the field.
void encode_legend(Block field, std::string_view legend) {
    constexpr std::size_t NAME_LENGTH = 8;
    std::ranges::fill(field, ' ');
    legend.copy(field.data(), field.size());
    // "Yield" becomes five letters, three spaces, the zero byte and two spaces. A legend of ten
    // letters gets one space and no zero byte, and an empty one begins with the zero byte.
    if (legend.size() <= NAME_LENGTH) field[legend.empty() ? 0 : NAME_LENGTH] = '\0';
}

void encode_bars(Block block, const GraphSeries& series) {
    using namespace series_block;
    // Must come before the graph's own bar colour is stored, or the earlier colour would be lost.
    block[FORMER_BAR_COLOUR] = block[BAR_COLOUR];
    set_byte(block, BARS_ON, 1);
    set_byte(block, BAR_STYLE,
             series.bar_placement == BarPlacement::below_boundary ? CLASS_BARS : CATEGORY_BARS);
    set_real(block, BAR_WIDTH, series.bar_width);
}

}  // namespace

void out_encode_text(Block field, std::string_view text) {
    // The field needs at least one byte, since the size less one would wrap round for an empty
    // field. Twelve characters into nine bytes leave eight and the zero byte.
    field[text.copy(field.data(), field.size() - 1)] = '\0';
}

void out_encode_title_line(Block line, std::string_view text) {
    constexpr std::array<char, 3> SHOWN_IN_79_COLUMNS{1, 79, 0};
    std::ranges::copy(SHOWN_IN_79_COLUMNS, &line[title_line::SHOWN]);
    std::ranges::fill(line.subspan(title_line::TEXT), '\0');
    out_encode_text(line.subspan(title_line::TEXT), trim_end(text));
}

void out_encode_axes(Block axes, const GraphRecord& graph) {
    using namespace axis_block;
    const bool labelled = !graph.labels.empty() || !graph.second_row_labels.empty();
    GraphAxis x_axis = graph.x_axis;
    // With labels the graph's own choice is overruled: no scale or a step of 0.5 gives whole
    // numbers, a step of 2 leaves the decimals automatic.
    if (labelled) x_axis.whole_numbers = !x_axis.scale || x_axis.scale->step <= 1;

    encode_axis(axes, Y_ENTRY, Y_SCALE, graph.y_axis);
    encode_axis(axes, X_ENTRY, X_SCALE, x_axis);
    // Replaces the WITH_NUMBERS that encode_axis has just written, so it has to follow that call.
    if (labelled) set_byte(axes, X_ENTRY + axis_entry::SHOWN, axis_entry::WITH_LABELS);
    set_byte(axes, SETTINGS, axis_entry::AUTOMATIC);
    set_byte(axes, KIND, graph.kind_code);
}

void out_encode_labels(Block table, std::span<const GraphLabel> labels) {
    using namespace label_table;
    std::ranges::fill(table.first(VALUES), ' ');
    std::ranges::fill(table.subspan(VALUES), static_cast<char>(UNSET));
    // Goes through the unused slots too, so that each gets an empty text; its position keeps the
    // four 0xFF bytes of a missing real. Labels beyond the last slot are dropped.
    for (std::size_t slot = 0; slot < MAX_GRAPH_LABELS; ++slot) {
        const bool used = slot < labels.size();
        out_encode_text(table.subspan(slot * TEXT_SIZE, TEXT_SIZE),
                        used ? trim_end(labels[slot].text) : "");
        if (used) set_real(table, VALUES + slot * sizeof(float), labels[slot].position);
    }
}

void out_encode_series(Block block, const GraphSeries& series) {
    using namespace series_block;
    set_byte(block, CLASS, static_cast<std::uint8_t>(series.series_class));
    if (series.series_class == SeriesClass::unused) return;

    encode_legend(block.subspan(LEGEND, LEGEND_SIZE), series.legend);
    encode_legend(block.subspan(SECOND_LEGEND, LEGEND_SIZE), series.second_legend);
    set_byte(block, FILLED, 1);
    set_byte(block, MARKERS_ON, series.markers || series.series_class == SeriesClass::points);
    if (series.has_bars()) encode_bars(block, series);

    const auto set_if_given = [&](std::size_t offset, std::optional<std::uint8_t> setting) {
        if (setting) set_byte(block, offset, *setting);
    };
    set_if_given(MARKER_SYMBOL, series.marker_symbol);
    set_if_given(MARKER_COLOUR, series.marker_colour);
    set_if_given(BAR_COLOUR, series.bar_colour);
    set_if_given(LINE_DASH, series.line_dash);
    set_if_given(LINE_COLOUR, series.line_colour);
}

void out_encode_chunk(Block chunk, std::span<const GraphPoint> points) {
    using namespace point_chunk;
    // The room follows from the size of the block: 88 bytes hold 10 points. `points` must not be
    // longer than that.
    const std::size_t capacity = (chunk.size() - POINTS) / POINT_SIZE;
    std::ranges::fill(chunk, static_cast<char>(UNSET));
    set_pointer(chunk, NEXT, 0);
    set_word(chunk, USED, capacity);
    set_word(chunk, CAPACITY, capacity);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A point that cannot be drawn keeps its place as a missing one, so the points after it do
        // not move up.
        if (!points[i].drawable()) continue;
        set_real(chunk, POINTS + i * POINT_SIZE, points[i].x);
        set_real(chunk, POINTS + i * POINT_SIZE + sizeof(float), points[i].y);
    }
}

}  // namespace zem
