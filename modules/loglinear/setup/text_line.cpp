/*
 * Draws and prints lines of positioned pieces and formats the numbers in them. One TextLine serves
 * both outputs, since draw_line and print_line walk the same pieces in order. Notes overwrite a
 * row, and show_note alone also refreshes the terminal.
 */
#include "modules/loglinear/setup/text_line.hpp"

#include <utility>

#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/listing.hpp"

namespace zem::loglinear {

void draw_line(int row, const TextLine& line) {
    for (const LinePiece& piece : line) {
        con_put_text(row, piece.column, piece.text, piece.colour);
    }
}

// Only column and text reach the listing; the colour is dropped.
void print_line(const TextLine& line) {
    OutputLine printed;
    for (const LinePiece& piece : line) {
        printed.put(piece.column, piece.text);
    }
    out_print_line(printed);
}

LinePiece value_at(int column, std::string text) {
    return {.column = column, .text = std::move(text), .colour = Colour::value};
}

std::string fixed_text(double value, int width, int decimals) {
    return con_format_real(value, {.width = width, .decimals = decimals});
}

std::string fraction_text(double value, int width, int decimals) {
    if (value != 0) return fixed_text(value, width, decimals);
    // For 4 decimals in width 6 this gives .0000 behind one blank.
    return right_justified("." + std::string(static_cast<std::size_t>(decimals), '0'), width);
}

std::string statistic_text(double value) {
    return con_format_real_auto(value, {.width = 8});
}

std::string p_level_text(double p, int width) {
    return con_format_p_level(p, {.width = width, .decimals = con_auto_decimals(p)});
}

void clear_note(int row) {
    // The field ends one column short of SCREEN_COLUMNS, so the frame's right edge stays.
    con_put_field(row, ITEM_COLUMN, SCREEN_COLUMNS - ITEM_COLUMN);
}

void draw_note(int row, std::string_view text) {
    clear_note(row);
    con_put_text(row, ITEM_COLUMN, text, Colour::prompt);
}

void show_note(int row, std::string_view text) {
    draw_note(row, text);
    con_refresh();
}

}  // namespace zem::loglinear
