#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/output/graph/codec/layout.hpp"
#include "framework/output/graph/graph_record.hpp"

namespace zem {

struct SeriesBlocks {
    std::string_view series;
    std::string points;  ///< of the whole chain, without the heads of its chunks
};

/// The blocks of one graph, each of its full size, wherever they lie: the form that the arena and
/// the plot file have in common.
struct GraphBlocks {
    std::string_view main;  ///< a plot file has only parts of it, and leaves this empty
    std::array<std::string_view, layout::title_line::COUNT> titles;
    std::string_view page;
    std::string_view axes;
    std::array<std::string_view, layout::label_table::COUNT> label_tables;
    std::vector<SeriesBlocks> series;
};

/// Follows the pointers of a main block. Empty when one leads outside the arena, or when a chain
/// does not add up to the total of its series.
std::optional<GraphBlocks> out_gather_blocks(std::string_view arena, std::size_t main_address);

/// Empty when a series has a class that nobody can draw.
std::optional<GraphRecord> out_decode_blocks(const GraphBlocks& blocks);

}  // namespace zem
