/*
 * Rasterises spots, lines and boxes given in cells onto a finer grid of dots and turns the result
 * into characters. put_dot, draw_line and fill all end in set_dot, which drops dots outside the
 * grid. Lines and bars can be kept in two grids, which overlay merges before stamp writes them to
 * a picture.
 */
#include "companions/graph_program/render/dot_grid.hpp"

#include <algorithm>
#include <cmath>

namespace zem::graph {
namespace {

constexpr int DOTS_ACROSS = 2;
constexpr int DOTS_DOWN = 4;

constexpr char32_t BLANK_BRAILLE = U'\u2800';
// The bits follow the Unicode Braille block, so a mask added to U+2800 gives the character: 0x01
// and 0x80 together make U+2881.
constexpr std::uint8_t BRAILLE_BITS[DOTS_DOWN][DOTS_ACROSS]{
    {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// Rounds down below zero too: -0.3 becomes -1, which set_dot rejects, where a plain cast would
// give 0 and draw at the edge.
int floor_of(double value) {
    return static_cast<int>(std::floor(value));
}

bool in_row(std::uint8_t dots, int row) {
    return (dots & (BRAILLE_BITS[row][0] | BRAILLE_BITS[row][1])) != 0;
}

char32_t plain_character(std::uint8_t dots) {
    // The order of the tests matters: whatever reaches the last line has dots in the two middle
    // rows only.
    if (in_row(dots, 0) && in_row(dots, 3)) return U'|';
    if (in_row(dots, 0)) return in_row(dots, 2) ? U':' : U'\'';
    if (in_row(dots, 3)) return in_row(dots, 1) ? U':' : U'.';
    return U'-';
}

}  // namespace

DotGrid::DotGrid(platform::CanvasSize size)
    : size_(size), cells_(static_cast<std::size_t>(size.rows * size.columns)) {}

DotGrid::Cell* DotGrid::set_dot(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= size_.columns * DOTS_ACROSS || y >= size_.rows * DOTS_DOWN)
        return nullptr;
    // With 80 columns, dot (5, 9) falls in cell 2 * 80 + 2 = 162 and there sets row 1, column 1,
    // which is 0x10.
    Cell& cell = cells_[y / DOTS_DOWN * size_.columns + x / DOTS_ACROSS];
    cell.dots |= BRAILLE_BITS[y % DOTS_DOWN][x % DOTS_ACROSS];
    cell.colour = colour;
    return &cell;
}

void DotGrid::put_dot(Spot spot, std::uint8_t colour) {
    set_dot(floor_of(spot.x * DOTS_ACROSS), floor_of(spot.y * DOTS_DOWN), colour);
}

void DotGrid::draw_line(const Polyline& line, std::uint16_t dashes, std::uint8_t colour) {
    if (line.empty()) return;
    put_dot(line.front(), colour);
    // Counts on across the corners of the line, so the dashes do not start afresh at each point.
    int travelled = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const int x = floor_of(line[i - 1].x * DOTS_ACROSS);
        const int y = floor_of(line[i - 1].y * DOTS_DOWN);
        const int across = floor_of(line[i].x * DOTS_ACROSS) - x;
        const int down = floor_of(line[i].y * DOTS_DOWN) - y;
        // The longer of the two distances, so that the dots leave no gap. It is 0 when both points
        // share a dot; the loop is then skipped and nothing is divided by it.
        const int steps = std::max(std::abs(across), std::abs(down));
        for (int step = 1; step <= steps; ++step) {
            // The lowest bits come first: with 0x3333, steps 1, 4 and 5 are drawn and 2 and 3 are
            // left out.
            if ((dashes >> ++travelled % 16 & 1) == 0) continue;
            const double share = static_cast<double>(step) / steps;
            set_dot(x + floor_of(across * share + 0.5), y + floor_of(down * share + 0.5), colour);
        }
    }
}

void DotGrid::fill(const Box& box, std::uint8_t colour) {
    // Equal bars get equal widths, rounded down so that neighbours stay apart.
    const int width = std::max(1, floor_of(box.width() * DOTS_ACROSS));
    // Centres the rounded width on the box: from 3.0 to 4.2 the width is 2 dots, the centre is
    // 7.2, and dots 6 and 7 are filled.
    const int left = floor_of((box.left + box.right) / 2 * DOTS_ACROSS - width / 2.0 + 0.5);
    const int bottom = floor_of(box.bottom * DOTS_DOWN + 0.5);
    const int top = std::min(floor_of(box.top * DOTS_DOWN + 0.5), bottom - 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (Cell* const cell = set_dot(x, y, colour)) cell->filled = true;
        }
    }
}

void DotGrid::overlay(const DotGrid& lines) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        Cell& cell = cells_[i];
        const Cell& line = lines.cells_[i];
        if (line.dots == 0) continue;
        // A filled cell without dots in its top or bottom row is only partly covered, which marks
        // the end of a bar. It keeps its colour and its filled flag and just gains the dots of the
        // line.
        const bool end_of_bar = cell.filled && !(in_row(cell.dots, 0) && in_row(cell.dots, 3));
        if (end_of_bar) {
            cell.dots |= line.dots;
        } else {
            cell = line;
        }
    }
}

void DotGrid::stamp(platform::Picture& picture, bool braille) const {
    // The index is shared with the picture, which therefore needs the same rows and columns as the
    // grid.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        if (cell.dots == 0) continue;
        const char32_t plain = cell.filled ? U'#' : plain_character(cell.dots);
        picture.glyphs[i] = {braille ? static_cast<char32_t>(BLANK_BRAILLE + cell.dots) : plain,
                             cell.colour};
    }
}

}  // namespace zem::graph
