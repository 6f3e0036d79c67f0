#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "companions/graph_program/layout/geometry.hpp"
#include "framework/output/graph/graph_record.hpp"

/// The layout that the terminal and the SVG have in common.
namespace zem::graph {

/// What a graph is drawn on, in that medium's own units.
struct Medium {
    double width;
    double height;
    double character_width;
    double line_height;
    double padding;     ///< around the page and between its parts
    double axis_depth;  ///< taken by an axis with its ticks, outside the frame
    bool turns_text;
};

enum class TextRole { title, caption, label };
enum class Anchor { start, middle, end };

/// Code page 437 text; the spot is at half its height.
struct Text {
    Spot spot;
    std::string text;
    TextRole role = TextRole::label;
    Anchor anchor = Anchor::middle;
    int degrees = 0;  ///< anticlockwise
};

/// Colours are the 16 of the text screen; each medium makes them legible on its background.
struct Style {
    std::uint8_t colour;  ///< of lines or bars
    std::uint8_t dash;
    std::uint8_t marker_colour;
    std::uint8_t marker_symbol;
};

/// A series clipped to the frame, or its sample in the legend.
struct Trace {
    Style style;
    std::vector<Box> bars;
    std::vector<Polyline> lines;
    std::vector<Spot> markers;
};

struct Scene {
    Box frame;
    std::vector<double> x_ticks;
    std::vector<double> y_ticks;
    std::vector<Text> texts;
    std::vector<Trace> traces;  ///< a later one lies over an earlier one
};

Scene lay_out(const GraphRecord& graph, const Medium& medium);

}  // namespace zem::graph
