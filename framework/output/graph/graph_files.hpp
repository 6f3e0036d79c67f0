#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files that travel between a module and the graph programs.
namespace zem {

/// Empty when the file cannot be read, or is far larger than any graph.
std::optional<std::string> out_read_graph_file(std::string_view name);

/// Leaves no half-written file behind.
[[nodiscard]] bool out_write_graph_file(std::string_view name, std::string_view bytes);

/// The first of meta0000 to meta9999 that is free with this extension; empty when none is.
std::optional<std::string> out_free_metafile_name(std::string_view extension);

}  // namespace zem
