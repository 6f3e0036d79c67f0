/*
 * Lists the macro files page by page over the whole screen. One row counter runs through all
 * macros: each line takes the next free row, and a full page waits for a key before it is redrawn
 * empty. The overlay brings the covered screen back at the end.
 */
#include "framework/console/keys/macro_review.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/keys/keyboard.hpp"
#include "framework/console/keys/macro_state.hpp"
#include "framework/console/screen/overlay.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

constexpr int FIRST_ROW = 4;
constexpr int LAST_ROW = 23;
// The label takes 11 cells from column 3 on, so 63 bytes fill columns 14 to 76. A further line has
// only a one-cell mark, and its 76 bytes fill columns 4 to 79.
constexpr std::size_t FIRST_LINE_BYTES = 63;
constexpr std::size_t FURTHER_LINE_BYTES = 76;

Rect whole_screen() {
    return {1, 1, SCREEN_COLUMNS, con_screen_lines()};
}

void draw_empty_page() {
    con_fill_rect(whole_screen());
    con_draw_frame(whole_screen(), FrameStyle::single_line);
    con_put_text(1, 37, " MACROS ", Colour::prompt);
}

void wait_at_last_row(std::string_view prompt) {
    con_put_text(con_row_from_bottom(0), 1, prompt, Colour::prompt);
    // Any key goes on, Ctrl-C included, since this reader filters nothing.
    con_bios_read_key();
}

/// Moves the write position to the next free row, turning the page when it is full.
void start_line(int& row) {
    // The counter already points to the next row: row 23 is still written, and 24 turns the page.
    if (row > LAST_ROW) {
        wait_at_last_row(" More ");
        draw_empty_page();
        row = FIRST_ROW;
    }
    con_set_position(row++, 3);
}

std::string read_up_to(FileUnit& file, std::size_t count) {
    std::string bytes(count, '\0');
    // Cuts the buffer to the bytes really read. At the end of the file it becomes empty, which
    // ends the loop in list_macro.
    bytes.resize(file.file.read_at(file.position, bytes));
    file.position += std::ssize(bytes);
    return bytes;
}

void list_macro(int number, int& row) {
    start_line(row);
    con_write_text("<Alt> F" + padded(std::to_string(number), 2), Colour::highlight);
    con_write_text("= ");
    std::optional<FileUnit> file = dat_open_unit(con_macro_file_name(number));
    if (!file) {
        con_write_text(U"▄▄▄ not defined ▄▄▄"_cp);
        return;
    }
    // The bytes appear as stored: an extended key takes two cells, and comments keep their braces.
    con_write_text(read_up_to(*file, FIRST_LINE_BYTES), Colour::value);
    // Reads before it takes a row, so a macro of up to 63 bytes uses a single line.
    for (std::string line; !(line = read_up_to(*file, FURTHER_LINE_BYTES)).empty();) {
        start_line(row);
        con_write_text(U"─"_cp, Colour::frame);
        con_write_text(line, Colour::value);
    }
}

}  // namespace

void con_review_macros() {
    if (!con_hot_keys().macro_review) {
        con_show_message(Message::option_not_available, KeySource::keyboard);
        return;
    }
    const Overlay page(whole_screen());
    con_park_cursor();
    draw_empty_page();
    int row = FIRST_ROW;
    for (int number = 1; number <= MACRO_COUNT; ++number)
        list_macro(number, row);
    wait_at_last_row(" press any key ");
}

}  // namespace zem
