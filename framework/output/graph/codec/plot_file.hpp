#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/output/graph/codec/blocks.hpp"

namespace zem {

/// The plot file of a record that a module has built, which has none of the texts, items, notes
/// and second chains that a graph program can add.
std::string out_plot_file_bytes(const GraphBlocks& blocks);

/// The blocks lie in `bytes`. Empty when those are no sound plot file.
std::optional<GraphBlocks> out_split_plot_file(std::string_view bytes);

}  // namespace zem
