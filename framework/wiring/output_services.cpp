// What the console shows of the output settings.

#include "framework/console/dialog/messages.hpp"
#include "framework/console/services.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/line_chars.hpp"
#include "framework/output/listing/output_control.hpp"

namespace zem {

char con_rule_character() {
    return con_select_line_chars().horizontal;
}

// The date is padded to 13 characters and the time to 10, so the time starts in the same column
// whatever the date's length.
std::string con_date_and_time() {
    const DateTimeText now = out_format_date_time();
    return padded(now.date, 13) + padded(now.time, 10);
}

void con_show_printing_note(int row, int column) {
    // The field is put down even when output is off; only the words depend on the mode.
    con_put_field(row, column, SCREEN_COLUMNS - column);
    if (out_control().output_mode != OutputMode::off) {
        con_write_text(" Printing... ", Colour::prompt);
    }
    con_refresh();
}

void con_show_wait_note(int row, int column) {
    const bool printer = out_control().output_mode == OutputMode::printer;
    // Both notes are padded to 23 characters, so the shorter one covers as much of the row as the
    // longer.
    con_show_wait_text(row, column, padded(printer ? "printing ..." : "data transmitting ...", 23));
}

}  // namespace zem
