/*
 * Cuts lines to a box and moves points into it. Clipping works on a box widened by a little slack,
 * so that rounding does not cut off a point on an edge, and then moves the resulting points back
 * into the true box. Each segment is narrowed first by x and then by y to the shares of its length
 * that lie inside.
 */
#include "companions/graph_program/layout/geometry.hpp"

#include <algorithm>
#include <optional>

namespace zem::graph {
namespace {

/// The shares of the way at which a segment enters and leaves the box (Liang and Barsky, 1984).
struct Passage {
    double enter = 0;
    double leave = 1;

    void narrow(double from, double to, double low, double high) {
        if (from == to) {
            // A segment parallel to these edges has no crossing to divide by. Outside them, -1
            // puts leave below enter for good, as later calls only lower leave and raise enter.
            if (from < low || from > high) leave = -1;
            return;
        }
        const double at_low = (low - from) / (to - from);
        const double at_high = (high - from) / (to - from);
        // The smaller share is the entry in either direction: between 2 and 6, going from 0 to 10
        // gives 0.2 and 0.6, and going from 10 to 0 gives 0.4 and 0.8.
        enter = std::max(enter, std::min(at_low, at_high));
        leave = std::min(leave, std::max(at_low, at_high));
    }
};

Spot between(Spot from, Spot to, double share) {
    // Gives the end point itself, free of rounding.
    if (share == 1) return to;
    return {from.x + share * (to.x - from.x), from.y + share * (to.y - from.y)};
}

Box with_slack(const Box& box) {
    constexpr double SLACK = 0.01;
    return {box.left - SLACK, box.top - SLACK, box.right + SLACK, box.bottom + SLACK};
}

}  // namespace

bool Box::holds(Spot spot) const {
    return with_slack(*this).nearest_to(spot) == spot;
}

Spot Box::nearest_to(Spot spot) const {
    // The box must not be inside out, as std::clamp needs its low bound no higher than its high
    // one.
    return {std::clamp(spot.x, left, right), std::clamp(spot.y, top, bottom)};
}

std::vector<Polyline> clip(std::span<const Spot> line, const Box& box) {
    const Box edges = with_slack(box);
    std::vector<Polyline> pieces;
    bool joined = false;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Spot from = line[i - 1];
        const Spot to = line[i];
        Passage passage;
        passage.narrow(from.x, to.x, edges.left, edges.right);
        passage.narrow(from.y, to.y, edges.top, edges.bottom);
        if (passage.enter <= passage.leave) {
            // A joined segment starts where the last piece ended, so only its end is added. With a
            // box from 0 to 10, x going 5, 15, 5 gives two pieces, 5 to 10 and 10 to 5.
            if (!joined) pieces.push_back({box.nearest_to(between(from, to, passage.enter))});
            pieces.back().push_back(box.nearest_to(between(from, to, passage.leave)));
        }
        joined = passage.enter <= passage.leave && passage.leave == 1;
    }
    return pieces;
}

}  // namespace zem::graph
