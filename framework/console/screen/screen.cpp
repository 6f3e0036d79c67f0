/*
 * Keeps the text screen in memory as a frame of cells, with one shared write position, colour set
 * and terminal. Text and fills change only this frame, and cells outside it are skipped.
 * con_refresh hands the whole frame to the terminal. A terminal must be attached before the first
 * refresh or any other use of it.
 */
#include "framework/console/screen/screen.hpp"

#include <algorithm>
#include <cassert>

namespace zem {
namespace {

using platform::Cell;

constexpr int SHORT_SCREEN_LINES = 25;
constexpr int LONGEST_SCREEN_LINES = 50;

// Indexed by the value of Colour. The last two entries are not read by con_attribute, which
// derives `message` and `box_inverse` from other entries.
constexpr ScreenColours COLOUR_SET{0x70, 0x79, 0x74, 0x7F, 0x17, 0x07, 0x07, 0x07};
constexpr ScreenColours MONOCHROME_SET{0x07, 0x07, 0x0F, 0x07, 0x70, 0x70, 0x07, 0x07};

struct VideoState {
    platform::Terminal* terminal = nullptr;
    platform::Frame frame;
    ScreenColours colours = COLOUR_SET;
    Position position{1, 1};
};

VideoState& video() {
    static VideoState state;
    return state;
}

Cell blank_cell(Colour colour) {
    return {' ', con_attribute(colour)};
}

/// Null outside the screen.
Cell* cell_at(platform::Frame& frame, int row, int column) {
    if (row < 1 || row > frame.rows || column < 1 || column > SCREEN_COLUMNS) return nullptr;
    // Rows lie one after another, so row 2, column 1 has the index SCREEN_COLUMNS.
    return &frame.cells[static_cast<std::size_t>((row - 1) * SCREEN_COLUMNS + column - 1)];
}

/// Visits the part of the rectangle that the longest screen has, with null for a cell that the
/// present screen lacks. A saved block so keeps its shape when the number of lines changes.
template <typename Visit>
void for_each_cell(Rect rect, Visit visit) {
    // Calculated in 64 bits, so that a huge width or height ends at the limit instead of
    // overflowing.
    const auto last = [](std::int64_t first, int count, int limit) {
        return std::min<std::int64_t>(first + count - 1, limit);
    };
    const auto last_row = last(rect.row, rect.height, LONGEST_SCREEN_LINES);
    const auto last_column = last(rect.column, rect.width, SCREEN_COLUMNS);
    platform::Frame& frame = video().frame;
    const int first_column = std::max(rect.column, 1);
    for (int row = std::max(rect.row, 1); row <= last_row; ++row) {
        // One lookup serves the whole row: the columns are already clipped, so null depends on the
        // row alone, and the cells of a row are adjacent.
        Cell* const line = cell_at(frame, row, first_column);
        for (int column = first_column; column <= last_column; ++column) {
            visit(line ? line + (column - first_column) : nullptr);
        }
    }
}

}  // namespace

void con_attach_terminal(platform::Terminal& terminal) {
    // Replaces the whole state, including cells and write position. The colours must be in place
    // before the clearing below, which fills with the normal attribute.
    video() = {.terminal = &terminal,
               .colours = terminal.monochrome() ? MONOCHROME_SET : COLOUR_SET};
    con_clear_screen();
    con_park_cursor();
}

platform::Terminal& con_terminal() {
    assert(video().terminal != nullptr);
    return *video().terminal;
}

void con_refresh() {
    con_terminal().show(video().frame);
}

platform::Frame& con_frame() {
    return video().frame;
}

ScreenColours& con_screen_colours() {
    return video().colours;
}

std::uint8_t con_attribute(Colour colour) {
    switch (colour) {
        case Colour::message:
            // Calculated at each call, so a changed highlight colour also changes messages.
            return con_invert_attribute(con_attribute(Colour::highlight));
        case Colour::box_inverse:
            return con_invert_attribute(con_attribute(Colour::box));
        default:
            return video().colours[static_cast<std::size_t>(colour)];
    }
}

std::uint8_t con_invert_attribute(std::uint8_t attribute) {
    constexpr int STEADY_BACKGROUND = 0x70;  // the top bit would make the cell blink
    // Swaps background and foreground: 0x74 becomes 0x47. A bright foreground loses its top bit on
    // the way, so 0x0F becomes 0x70.
    return static_cast<std::uint8_t>(((attribute << 4) & STEADY_BACKGROUND) | (attribute >> 4));
}

int con_screen_lines() {
    return video().frame.rows;
}

int con_row_from_bottom(int rows_above_last) {
    return con_screen_lines() - rows_above_last;
}

void con_set_long_screen(bool on) {
    platform::Frame& frame = video().frame;
    // Does nothing when the screen is already in the wanted mode, so cells and cursor stay.
    if (on == (frame.rows > SHORT_SCREEN_LINES)) return;
    frame.rows = on ? con_terminal().longest_screen() : SHORT_SCREEN_LINES;
    // The width is fixed and rows are stored in order, so the resize adds or drops rows only at
    // the bottom.
    frame.cells.resize(static_cast<std::size_t>(frame.rows * SCREEN_COLUMNS),
                       blank_cell(Colour::normal));
    // The parking row depends on the number of lines, so this follows the change.
    con_park_cursor();
}

void con_set_position(int row, int column) {
    video().position = {row, column};
}

Position con_get_position() {
    return video().position;
}

void con_write_text(std::string_view text, Colour colour) {
    const std::uint8_t attribute = con_attribute(colour);
    VideoState& state = video();
    Position& position = state.position;
    for (const char character : text) {
        if (Cell* cell = cell_at(state.frame, position.row, position.column)) {
            *cell = {character, attribute};
        }
        // Moves on for clipped characters too: "AB" written at column 0 shows B in column 1. Text
        // does not wrap to the next row.
        ++position.column;
    }
}

void con_put_text(int row, int column, std::string_view text, Colour colour) {
    con_set_position(row, column);
    con_write_text(text, colour);
}

void con_put_hot_prefix(int row, int column, int length, std::string_view text) {
    // A negative length would turn into a huge unsigned one and highlight the whole text. A length
    // beyond the text is cut by substr.
    const std::string_view prefix = text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
    con_put_text(row, column, prefix, Colour::highlight);
    con_write_text(text.substr(prefix.size()));
}

void con_put_hot_letter(int row, int column, std::string_view text) {
    con_put_hot_prefix(row, column, 1, text);
}

void con_put_field(int row, int column, int width, Colour colour) {
    con_fill_rect({row, column, width, 1}, colour);
}

void con_fill_rect(Rect rect, Colour colour) {
    const Cell blank = blank_cell(colour);
    for_each_cell(rect, [blank](Cell* cell) {
        if (cell) *cell = blank;
    });
    // The write position moves to the given corner even when that lies outside the screen.
    con_set_position(rect.row, rect.column);
}

void con_clear_lines(int row, int count) {
    con_fill_rect({row, 1, SCREEN_COLUMNS, count});
}

void con_clear_to_bottom(int row) {
    // Counts the given row itself: on 25 lines, row 24 clears two lines.
    con_clear_lines(row, con_screen_lines() - row + 1);
}

void con_clear_bottom_line() {
    con_clear_to_bottom(con_screen_lines());
}

void con_clear_screen() {
    con_clear_to_bottom(1);
}

std::vector<Cell> con_save_rect(Rect rect) {
    std::vector<Cell> cells;
    for_each_cell(rect, [&cells](const Cell* cell) {
        // Rows that the present screen lacks are saved as blanks, so the length depends on the
        // rectangle alone.
        cells.push_back(cell ? *cell : blank_cell(Colour::normal));
    });
    return cells;
}

// Needs the same rectangle that was saved, because the cells carry no shape of their own.
void con_restore_rect(Rect rect, const std::vector<Cell>& cells) {
    std::size_t next = 0;
    for_each_cell(rect, [&](Cell* cell) {
        if (cell && next < cells.size()) *cell = cells[next];
        // Advances for a missing cell as well, in step with the blank that con_save_rect stored
        // for it.
        ++next;
    });
}

void con_set_cursor(Position position, CursorKind kind) {
    platform::Frame& frame = video().frame;
    frame.cursor_row = position.row;
    frame.cursor_column = position.column;
    frame.block_cursor = kind == CursorKind::overwrite;
}

void con_park_cursor() {
    // The argument -1 gives the row below the last, such as 26 on a 25-line screen, so the cursor
    // is on no cell.
    con_set_cursor({con_row_from_bottom(-1), 1});
}

}  // namespace zem
