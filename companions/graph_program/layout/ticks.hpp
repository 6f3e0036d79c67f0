#pragma once

#include <span>
#include <vector>

#include "framework/output/graph/graph_record.hpp"

namespace zem::graph {

/// One axis on the page.
struct Ruler {
    AxisScale scale;
    double start;  ///< where the minimum lies
    double end;

    double place_of(double value) const;
    bool covers(double value) const;
};

/// What a label needs along its axis.
struct LabelRoom {
    double per_character;
    double fixed;
};

/// Numbers at multiples of the step, or of the smallest round multiple of it that keeps them apart.
std::vector<GraphLabel> number_ticks(const Ruler& ruler, bool whole_numbers, LabelRoom room);

/// Those on the axis, in its order.
std::vector<GraphLabel> labels_on(const Ruler& ruler, std::vector<GraphLabel> labels);

/// The smallest n for which every nth label keeps clear of the next such.
std::size_t clear_stride(std::span<const GraphLabel> labels, const Ruler& ruler, LabelRoom room);

}  // namespace zem::graph
