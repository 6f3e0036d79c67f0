/*
 * Lays the graph out on a page of fixed size and writes it as one SVG string. draw_svg goes
 * through the scene in painting order, traces, then axes, then texts, because later SVG elements
 * cover earlier ones. The writing helpers append to one stream and take colours, dashes and
 * symbols from tables by their codes.
 */
#include "companions/graph_program/render/svg.hpp"

#include <array>
#include <cmath>
#include <sstream>

#include "companions/graph_program/layout/scene.hpp"
#include "platform/code_page.hpp"

namespace zem::graph {
namespace {

// Width and height are also written as the viewBox, so one unit of the layout is one unit of the
// drawing.
constexpr Medium PAPER{.width = 720,
                       .height = 500,
                       .character_width = 7,
                       .line_height = 19,
                       .padding = 12,
                       .axis_depth = 8,
                       .turns_text = true};

constexpr double TICK_LENGTH = 5;

/// The colours of the text screen as inks; white prints black.
constexpr std::array<std::string_view, 16> INKS{
    "#000000", "#1f4e9c", "#6b7a12", "#0f6b6b", "#8f1d1d", "#6a3d9a", "#8c510a", "#707070",
    "#444444", "#2b6fd6", "#137a3a", "#008b9e", "#cc2a1f", "#c2358f", "#b87400", "#000000"};

constexpr std::array<std::string_view, 7> DASHES{"",         "7 4",  "4 3",        "1.5 3",
                                                 "10 3 2 3", "14 5", "8 3 2 3 2 3"};

/// Paths around the origin: circle, square, triangle, diamond, cross, plus, hanging triangle.
constexpr std::array<std::string_view, 7> SYMBOLS{"m-2.6 0a2.6 2.6 0 1 0 5.2 0a2.6 2.6 0 1 0-5.2 0",
                                                  "m-2.5-2.5h5v5h-5z",
                                                  "m0-3.4l3.2 5.6h-6.4z",
                                                  "m0-3.5l3.5 3.5l-3.5 3.5l-3.5-3.5z",
                                                  "m-3-3l6 6m0-6l-6 6",
                                                  "m-3.5 0h7m-3.5-3.5v7",
                                                  "m0 3.4l3.2-5.6h-6.4z"};

template <std::size_t Size>
std::string_view pick(const std::array<std::string_view, Size>& table, std::uint8_t code) {
    // Codes past the end wrap round, so every byte is a valid index: with seven symbols, code 9
    // gives entry 2.
    return table[code % Size];
}

std::string escaped(std::string_view code_page_text) {
    std::string text;
    // Escaping after the conversion works byte by byte, since the bytes of longer UTF-8 sequences
    // are all 0x80 or above and never equal these characters. Quotes stay as they are, so the
    // result fits between tags but not inside an attribute.
    for (const char byte : to_utf8(code_page_text)) {
        switch (byte) {
            case '&':
                text += "&amp;";
                break;
            case '<':
                text += "&lt;";
                break;
            case '>':
                text += "&gt;";
                break;
            default:
                text += byte;
        }
    }
    return text;
}

double rounded(double length) {
    // Two decimals, so 12.3456 becomes 12.35. Lengths on this page then fit into the six
    // significant digits that a stream prints by default.
    return std::round(length * 100) / 100;
}

// A pair with a blank between is what path data, point lists, the viewBox and rotate all accept.
std::ostream& operator<<(std::ostream& svg, Spot spot) {
    return svg << rounded(spot.x) << ' ' << rounded(spot.y);
}

void write_rectangle(std::ostream& svg, const Box& box) {
    svg << "<rect x=\"" << rounded(box.left) << "\" y=\"" << rounded(box.top) << "\" width=\""
        << rounded(box.width()) << "\" height=\"" << rounded(box.height()) << "\"/>\n";
}

void write_axes(std::ostream& svg, const Scene& scene) {
    const Box& frame = scene.frame;
    svg << "<g class=\"axes\" fill=\"none\" stroke=\"#000000\">\n";
    write_rectangle(svg, frame);
    svg << "<path d=\"";
    // All ticks share one path. The capital M jumps to the edge of the frame, and the small v or h
    // draws from there: down for x, and to the left for y because of the minus sign.
    for (const double x : scene.x_ticks)
        svg << 'M' << Spot{x, frame.bottom} << 'v' << TICK_LENGTH;
    for (const double y : scene.y_ticks)
        svg << 'M' << Spot{frame.left, y} << 'h' << -TICK_LENGTH;
    svg << "\"/>\n</g>\n";
}

void write_bars(std::ostream& svg, const Trace& trace) {
    if (trace.bars.empty()) return;
    const std::string_view ink = pick(INKS, trace.style.colour);
    // The fill is mostly transparent, so bars of an earlier series still show through those drawn
    // over them.
    svg << "<g class=\"bars\" fill=\"" << ink << "\" fill-opacity=\"0.3\" stroke=\"" << ink
        << "\">\n";
    for (const Box& bar : trace.bars)
        write_rectangle(svg, bar);
    svg << "</g>\n";
}

void write_line(std::ostream& svg, const Polyline& line, const Style& style) {
    svg << "<polyline fill=\"none\" stroke=\"" << pick(INKS, style.colour)
        << "\" stroke-width=\"1.6\" stroke-linejoin=\"round\"";
    // An empty pattern writes no attribute, which leaves the line solid.
    if (const std::string_view dash = pick(DASHES, style.dash); !dash.empty()) {
        svg << " stroke-dasharray=\"" << dash << '"';
    }
    svg << " points=\"";
    // The first spot is recognised by its address, so the loop has to go by reference: a copy
    // would never match, and the list would begin with a blank.
    for (const Spot& spot : line)
        svg << (&spot == &line.front() ? "" : " ") << spot;
    svg << "\"/>\n";
}

void write_markers(std::ostream& svg, const Trace& trace) {
    if (trace.markers.empty()) return;
    svg << "<g class=\"markers\" fill=\"none\" stroke=\"" << pick(INKS, trace.style.marker_colour)
        << "\">\n";
    for (const Spot spot : trace.markers) {
        // The symbol starts with a relative move, so the same path works at every spot. The plus
        // at 100 50 starts at 96.5 50 and runs to 103.5.
        svg << "<path d=\"M" << spot << pick(SYMBOLS, trace.style.marker_symbol) << "\"/>\n";
    }
    svg << "</g>\n";
}

void write_text(std::ostream& svg, const Text& text) {
    // SVG puts the baseline of a text at y, while the spot gives the middle of its height, so the
    // text is moved down.
    constexpr double BASELINE_BELOW_MIDDLE = 4.3;
    svg << "<text x=\"" << rounded(text.spot.x) << "\" y=\""
        << rounded(text.spot.y + BASELINE_BELOW_MIDDLE) << '"';
    if (text.anchor != Anchor::start) {
        svg << " text-anchor=\"" << (text.anchor == Anchor::end ? "end" : "middle") << '"';
    }
    if (text.role == TextRole::title) svg << " font-size=\"15\" font-weight=\"bold\"";
    if (text.role == TextRole::caption) svg << " font-size=\"13\"";
    // Positive angles turn clockwise in SVG; the minus sign makes positive degrees turn the other
    // way. Rotating about the spot and not the origin keeps the text in its place.
    if (text.degrees != 0)
        svg << " transform=\"rotate(" << -text.degrees << ' ' << text.spot << ")\"";
    svg << '>' << escaped(text.text) << "</text>\n";
}

}  // namespace

std::string draw_svg(const GraphRecord& graph) {
    const Scene scene = lay_out(graph, PAPER);
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << PAPER.width << "\" height=\""
        << PAPER.height << "\" viewBox=\"0 0 " << Spot{PAPER.width, PAPER.height}
        << "\" font-family=\"Helvetica, Arial, sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    // Within a trace the markers come last, so that they lie on top of their own line and bars.
    for (const Trace& trace : scene.traces) {
        write_bars(svg, trace);
        for (const Polyline& line : trace.lines)
            write_line(svg, line, trace.style);
        write_markers(svg, trace);
    }
    write_axes(svg, scene);
    for (const Text& text : scene.texts)
        write_text(svg, text);
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace zem::graph
