#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/code_page.hpp"
#include "platform/terminal.hpp"

/// The text screen. Rows and columns count from 1, and every write is clipped to the screen.
/// Writers are told their colour; nothing reaches the terminal until `con_refresh`.
namespace zem {

using platform::SCREEN_COLUMNS;

struct Position {
    int row;
    int column;
};

struct Rect {
    int row;
    int column;
    int width;
    int height;
};

enum class Colour { normal, value, highlight, frame, box, prompt, message, box_inverse };

/// Attributes of normal text, values, highlights, frames, boxes and prompts, and two spare ones.
using ScreenColours = std::array<std::uint8_t, 8>;

/// Starts with a blank 25-line screen in the built-in colours for that terminal.
void con_attach_terminal(platform::Terminal& terminal);
platform::Terminal& con_terminal();

/// Shows the screen. The key reader does so before every wait.
void con_refresh();

/// The cells and the cursor, for the screen dump and for the few writers of raw attributes.
platform::Frame& con_frame();

ScreenColours& con_screen_colours();
std::uint8_t con_attribute(Colour colour);
std::uint8_t con_invert_attribute(std::uint8_t attribute);

/// 25, 43 or 50.
int con_screen_lines();

/// 0 gives the last row, 1 the row above it.
int con_row_from_bottom(int rows_above_last);

/// Switches to 43 or 50 lines where the window has them, or back to 25. The rows that both
/// screens have keep their cells.
void con_set_long_screen(bool on);

/// The write position, which is not the cursor.
void con_set_position(int row, int column);
Position con_get_position();

/// Writes at the position and moves it behind the text.
void con_write_text(std::string_view text, Colour colour = Colour::normal);
void con_put_text(int row, int column, std::string_view text, Colour colour = Colour::normal);

/// The first `length` characters in the highlight colour, the others in the normal colour.
void con_put_hot_prefix(int row, int column, int length, std::string_view text);
void con_put_hot_letter(int row, int column, std::string_view text);

/// Blanks `width` cells and leaves the position at their start.
void con_put_field(int row, int column, int width, Colour colour = Colour::normal);

void con_fill_rect(Rect rect, Colour colour = Colour::normal);
void con_clear_lines(int row, int count);
void con_clear_to_bottom(int row);
void con_clear_bottom_line();
void con_clear_screen();

/// The cells of a rectangle, row after row, and their way back.
std::vector<platform::Cell> con_save_rect(Rect rect);
void con_restore_rect(Rect rect, const std::vector<platform::Cell>& cells);

enum class CursorKind { normal, overwrite };

void con_set_cursor(Position position, CursorKind kind = CursorKind::normal);
void con_park_cursor();

}  // namespace zem
