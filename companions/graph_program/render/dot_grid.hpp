#pragma once

#include <cstdint>
#include <vector>

#include "companions/graph_program/layout/geometry.hpp"
#include "platform/canvas.hpp"

namespace zem::graph {

/// Two by four dots in every cell of the terminal. Spots are in cells, from the top left corner.
class DotGrid {
public:
    explicit DotGrid(platform::CanvasSize size);

    /// A cell has one colour: the last one put there.
    void put_dot(Spot spot, std::uint8_t colour);

    /// `dashes` is a pattern of 16 bits that repeats along the line.
    void draw_line(const Polyline& line, std::uint16_t dashes, std::uint8_t colour);

    /// At least one dot wide and high.
    void fill(const Box& box, std::uint8_t colour);

    /// A line takes the cells of a bar that it crosses, or it would be lost among their dots; only
    /// the end of a bar stays, for it tells the height. The grids have the same size.
    void overlay(const DotGrid& lines);

    /// Puts the cells that have dots over the picture: as Braille patterns, or as the plain
    /// characters that come nearest.
    void stamp(platform::Picture& picture, bool braille) const;

private:
    struct Cell {
        std::uint8_t dots = 0;
        std::uint8_t colour = 0;
        bool filled = false;
    };

    /// Null outside the grid.
    Cell* set_dot(int x, int y, std::uint8_t colour);

    platform::CanvasSize size_;
    std::vector<Cell> cells_;
};

}  // namespace zem::graph
