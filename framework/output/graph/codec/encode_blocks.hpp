#pragma once

#include <span>
#include <string_view>

#include "framework/output/graph/codec/layout.hpp"
#include "framework/output/graph/graph_record.hpp"

/// Typed values into single blocks. Pointers are the business of whoever places the blocks, and
/// settings that a graph leaves open keep the bytes they have.
namespace zem {

/// Cut to fit the field with its zero byte.
void out_encode_text(layout::Block field, std::string_view text);

void out_encode_title_line(layout::Block line, std::string_view text);
void out_encode_axes(layout::Block axes, const GraphRecord& graph);
void out_encode_labels(layout::Block table, std::span<const GraphLabel> labels);

/// All but the counts of its points.
void out_encode_series(layout::Block block, const GraphSeries& series);

/// A chunk without a successor, filled up with missing points.
void out_encode_chunk(layout::Block chunk, std::span<const GraphPoint> points);

}  // namespace zem
