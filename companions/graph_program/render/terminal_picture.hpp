#pragma once

#include "framework/output/graph/graph_record.hpp"
#include "platform/canvas.hpp"

namespace zem::graph {

platform::Picture blank_picture(platform::CanvasSize size);

/// The graph in light colours on black, in Braille dots or in plain characters.
platform::Picture draw_picture(const GraphRecord& graph, platform::CanvasSize size, bool braille);

}  // namespace zem::graph
