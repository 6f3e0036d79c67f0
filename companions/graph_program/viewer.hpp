#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/output/graph/graph_record.hpp"
#include "platform/canvas.hpp"

namespace zem::graph {

inline constexpr std::string_view CANNOT_SAVE_TEXT = "The graph cannot be saved in this directory.";

/// Writes the next free meta%04d.svg and returns its name; empty when that fails.
std::optional<std::string> save_graph(const GraphRecord& graph);

/// Shows the graph until a key is pressed; "s" saves it and stays.
void view_graph(platform::Canvas& canvas, const GraphRecord& graph);

/// Shows the text until a key is pressed.
void show_message(platform::Canvas& canvas, std::string_view message);

}  // namespace zem::graph
