#pragma once

#include <string>

#include "framework/output/graph/graph_record.hpp"

namespace zem::graph {

/// A complete SVG document in UTF-8: dark ink on white, and dashes that tell lines apart in grey.
std::string draw_svg(const GraphRecord& graph);

}  // namespace zem::graph
