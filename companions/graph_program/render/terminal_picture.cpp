/*
 * Draws a graph as a grid of coloured characters. draw_picture has the scene laid out in cells,
 * and Painter then fills the picture in layers: dots, symbols, axes and texts, where a later layer
 * replaces the cells it touches. The bars and lines of all series are first gathered in two grids,
 * so a line is not lost under the bars of a later series.
 */
#include "companions/graph_program/render/terminal_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "companions/graph_program/layout/scene.hpp"
#include "companions/graph_program/render/dot_grid.hpp"
#include "platform/code_page.hpp"

namespace zem::graph {
namespace {

using platform::Picture;

constexpr std::uint8_t GREY = 7;
constexpr std::uint8_t WHITE = 15;

// Patterns for DotGrid::draw_line, read from the lowest bit up: 0x3F3F draws six dots and skips
// two.
constexpr std::array<std::uint16_t, 7> DASHES{0xFFFF, 0x3F3F, 0x3333, 0x5555,
                                              0x27FF, 0x1FFF, 0x24FF};
constexpr std::u32string_view SYMBOLS = U"o#^*x+v";

/// Black, dark blue and dark grey do not show on black.
std::uint8_t legible(std::uint8_t colour) {
    // The index is the wanted colour, so 0 and 8 become 7, and 1 becomes 9. Codes above 15 wrap
    // round: 17 counts as 1 and gives 9.
    constexpr std::array<std::uint8_t, 16> SHOWN_AS{7, 9, 2,  3,  4,  5,  6,  7,
                                                    7, 9, 10, 11, 12, 13, 14, 15};
    return SHOWN_AS[colour % SHOWN_AS.size()];
}

/// Bars that touch are drawn a dot narrower, or neighbours would run into one block.
std::vector<Box> kept_apart(std::vector<Box> bars) {
    // Half a cell, since a DotGrid has two dots across each cell.
    constexpr double DOT = 0.5;
    // One touching pair is enough to narrow all bars of the series, so that equal bars stay equal.
    // A bar is not compared with itself, for one narrower than a dot would seem to touch.
    const bool touch = std::ranges::any_of(bars, [&](const Box& bar) {
        return std::ranges::any_of(bars, [&](const Box& other) {
            return &other != &bar && std::abs(other.left - bar.right) < DOT;
        });
    });
    if (!touch) return bars;
    // Leaves at least one dot: a bar from 3 to 3.8 ends at 3.5 and not at 3.3.
    for (Box& bar : bars)
        bar.right = std::max(bar.left + DOT, bar.right - DOT);
    return bars;
}

class Painter {
public:
    Painter(const Box& frame, platform::CanvasSize size, bool braille)
        : frame_(frame), braille_(braille), picture_(blank_picture(size)) {}

    // Moves the picture out, so a Painter can paint only once; the && makes callers use a
    // temporary or an explicit move.
    Picture paint(const Scene& scene) && {
        DotGrid bars(picture_.size);
        DotGrid lines(picture_.size);
        for (const Trace& trace : scene.traces)
            draw_dots(trace, bars, lines);
        // The overlay has to come before the stamp, which reads the grid of the bars alone.
        bars.overlay(lines);
        bars.stamp(picture_, braille_);
        for (const Trace& trace : scene.traces)
            draw_symbols(trace);
        draw_axes(scene);
        for (const Text& text : scene.texts)
            draw_text(text);
        return std::move(picture_);
    }

private:
    /// The right and lower edges of the frame belong to the cells inside it.
    Spot inside(Spot spot) const {
        constexpr double HAIR = 0.01;
        // A spot on a right edge of 70 would round down to column 70, just outside the frame;
        // 69.99 stays in column 69. Spots clearly below the frame pass unchanged.
        if (spot.y > frame_.bottom + HAIR) return spot;
        return {std::min(spot.x, frame_.right - HAIR), std::min(spot.y, frame_.bottom - HAIR)};
    }

    void put(Spot spot, char32_t character, std::uint8_t colour) {
        const int row = static_cast<int>(std::floor(spot.y));
        const int column = static_cast<int>(std::floor(spot.x));
        if (row < 0 || row >= picture_.size.rows || column < 0 || column >= picture_.size.columns)
            return;
        picture_.glyphs[row * picture_.size.columns + column] = {character, colour};
    }

    /// A symbol takes a whole cell: many would hide their own line, or the shape of their cloud.
    bool has_room_for_symbols(const Trace& trace) const {
        // In a frame of 60 by 20 cells, a series with lines gets symbols for up to 20 markers, and
        // one without lines for up to 300. Without Braille the second limit does not apply.
        const auto markers = static_cast<double>(trace.markers.size());
        if (!trace.lines.empty()) return markers <= frame_.width() / 3;
        return !braille_ || markers <= frame_.width() * frame_.height() / 4;
    }

    void draw_dots(const Trace& trace, DotGrid& bars, DotGrid& lines) const {
        const Style& style = trace.style;
        for (const Box& bar : kept_apart(trace.bars))
            bars.fill(bar, legible(style.colour));
        for (Polyline line : trace.lines) {
            for (Spot& spot : line)
                spot = inside(spot);
            lines.draw_line(line, DASHES[style.dash % DASHES.size()], legible(style.colour));
        }
        // draw_symbols asks the same question, so markers appear either as symbols or as dots,
        // never as both.
        if (has_room_for_symbols(trace)) return;
        // A cell has one colour, so dots on a line take the colour of the line and do not break it
        // up.
        const std::uint8_t colour = trace.lines.empty() ? style.marker_colour : style.colour;
        for (const Spot spot : trace.markers)
            lines.put_dot(inside(spot), legible(colour));
    }

    void draw_symbols(const Trace& trace) {
        if (!has_room_for_symbols(trace)) return;
        for (const Spot spot : trace.markers) {
            put(inside(spot), SYMBOLS[trace.style.marker_symbol % SYMBOLS.size()],
                legible(trace.style.marker_colour));
        }
    }

    void draw_axes(const Scene& scene) {
        // The axes lie outside the frame: one column to its left and in the row just below it.
        const Spot corner{frame_.left - 1, frame_.bottom};
        for (int row = 1; row <= frame_.height(); ++row)
            put({corner.x, corner.y - row}, U'│', GREY);
        for (int column = 1; column <= frame_.width(); ++column)
            put({corner.x + column, corner.y}, U'─', GREY);
        put(corner, U'└', GREY);
        // Ticks replace cells of the plain axis lines and so come after them. A tick on the lower
        // edge is moved up into the last row of the frame.
        for (const double y : scene.y_ticks)
            put(inside({corner.x, y}), U'┤', GREY);
        // Only x is to be limited here: with its own y, the spot would be moved up out of the axis
        // row.
        for (const double x : scene.x_ticks)
            put({inside({std::max(x, frame_.left), 0}).x, corner.y}, U'┬', GREY);
    }

    void draw_text(const Text& text) {
        const auto length = static_cast<double>(text.text.size());
        Spot spot = text.anchor == Anchor::end ? inside(text.spot) : text.spot;
        if (text.anchor == Anchor::end) spot.x -= length;
        // Five characters around 40.5 start at 38.5 and fill columns 38 to 42.
        if (text.anchor == Anchor::middle) spot.x -= (length - 1) / 2;
        // The limit at 0 is applied last: a text longer than the row starts in column 0, and put
        // drops what runs over the right edge.
        spot.x = std::max(0.0, std::min(spot.x, picture_.size.columns - length));
        for (const char character : text.text) {
            put(spot, glyph_of(character), text.role == TextRole::label ? GREY : WHITE);
            ++spot.x;
        }
    }

    Box frame_;
    bool braille_;
    Picture picture_;
};

}  // namespace

Picture blank_picture(platform::CanvasSize size) {
    return {size, std::vector<platform::Glyph>(static_cast<std::size_t>(size.rows * size.columns))};
}

Picture draw_picture(const GraphRecord& graph, platform::CanvasSize size, bool braille) {
    // One unit is one character cell, so a spot rounded down gives its row and column.
    const Scene scene = lay_out(graph, {.width = static_cast<double>(size.columns),
                                        .height = static_cast<double>(size.rows),
                                        .character_width = 1,
                                        .line_height = 1,
                                        .padding = 0,
                                        .axis_depth = 1,
                                        .turns_text = false});
    return Painter(scene.frame, size, braille).paint(scene);
}

}  // namespace zem::graph
