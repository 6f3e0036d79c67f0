#pragma once

#include <span>
#include <vector>

namespace zem::graph {

/// A place on the page, whose y runs downwards.
struct Spot {
    double x;
    double y;

    bool operator==(const Spot&) const = default;
};

struct Box {
    double left;
    double top;
    double right;
    double bottom;

    double width() const { return right - left; }
    double height() const { return bottom - top; }

    /// With the edges, and what rounding has put just beyond them.
    bool holds(Spot spot) const;

    Spot nearest_to(Spot spot) const;
};

using Polyline = std::vector<Spot>;

/// The pieces of a line that lie inside the box.
std::vector<Polyline> clip(std::span<const Spot> line, const Box& box);

}  // namespace zem::graph
