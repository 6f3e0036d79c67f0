/*
 * Shows a graph or a message with a line of text below it, and saves graphs as SVG files.
 * view_graph and show_message both wait in show_until_key; view_graph comes back to it after each
 * save, with the outcome in the bottom line.
 */
#include "companions/graph_program/viewer.hpp"

#include <algorithm>

#include "companions/graph_program/render/svg.hpp"
#include "companions/graph_program/render/terminal_picture.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/graph/graph_files.hpp"

namespace zem::graph {
namespace {

using platform::Canvas;
using platform::Picture;

/// Adds a last row in inverse video.
Picture with_bottom_line(Picture picture, std::string_view text) {
    constexpr std::uint8_t INVERSE = 0x70;
    // The glyphs must number rows times columns, so the added row needs one for every column,
    // which is why the text is padded.
    ++picture.size.rows;
    for (const char character : padded(text, picture.size.columns)) {
        picture.glyphs.push_back({glyph_of(character), INVERSE});
    }
    return picture;
}

/// Draws anew whenever the window changes its size.
std::optional<Key> show_until_key(Canvas& canvas, const GraphRecord* graph,
                                  const std::string& line) {
    for (;;) {
        // Keeps one row free for the bottom line, and never asks for fewer than 0 rows.
        const platform::CanvasSize size{std::max(canvas.size().rows - 1, 0), canvas.size().columns};
        canvas.show(with_bottom_line(
            graph ? draw_picture(*graph, size, canvas.unicode()) : blank_picture(size), line));
        const std::optional<Key> key = canvas.wait_key();
        // Key::none only leads to another drawing at the current size. An empty result is not
        // equal to it and ends the wait, and view_graph then returns as for any other key.
        if (key != Key::none) return key;
    }
}

}  // namespace

std::optional<std::string> save_graph(const GraphRecord& graph) {
    std::optional<std::string> name = out_free_metafile_name(".svg");
    if (!name || !out_write_graph_file(*name, draw_svg(graph))) return std::nullopt;
    return name;
}

void view_graph(Canvas& canvas, const GraphRecord& graph) {
    std::string note = "s - Save as SVG";
    for (;;) {
        const std::optional<Key> key =
            show_until_key(canvas, &graph, ' ' + note + "    any other key - return");
        if (key != key_of('s') && key != key_of('S')) return;
        const std::optional<std::string> name = save_graph(graph);
        note = name ? "Saved as " + *name : std::string(CANNOT_SAVE_TEXT);
    }
}

void show_message(Canvas& canvas, std::string_view message) {
    show_until_key(canvas, nullptr, ' ' + std::string(message) + "  Press any key...");
}

}  // namespace zem::graph
