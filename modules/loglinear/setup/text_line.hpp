#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/console/screen/screen.hpp"
#include "modules/common/results/count_text.hpp"

namespace zem::loglinear {

/// Where items, hints and notes start.
inline constexpr int ITEM_COLUMN = 6;

struct LinePiece {
    int column;
    std::string text;
    Colour colour = Colour::normal;
};

/// A line that reads the same on the screen and in the listing. Later pieces cover earlier ones.
using TextLine = std::vector<LinePiece>;

void draw_line(int row, const TextLine& line);
void print_line(const TextLine& line);

/// A piece in the value colour.
LinePiece value_at(int column, std::string text);

std::string fixed_text(double value, int width, int decimals);

/// A setting below 1, which never shows a whole digit: 0 is ".0000" as .5 is ".5000".
std::string fraction_text(double value, int width, int decimals);

/// In 8 columns, with the decimals that fit.
std::string statistic_text(double value);

/// The same for a p-level, which never reads as 0.
std::string p_level_text(double p, int width);

/// A hint or a note of progress inside the frame, in place of what the row held.
void draw_note(int row, std::string_view text);
void clear_note(int row);

/// The same, on the terminal at once.
void show_note(int row, std::string_view text);

}  // namespace zem::loglinear
