/*
 * Shows the variables of the current file as numbered names in a framed block, either drawn once
 * or as a list to move through. The list can show a variable's long label, open its values and,
 * when `choosing` is set, return its number. The helpers take the same first row and height, so
 * frame, names and hints stay aligned.
 */
#include "framework/console/keys/key_reader.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "framework/data/menus/list_cursor.hpp"

namespace zem {
namespace {

// Three places for the number, a blank and eight for the name.
constexpr int ENTRY_WIDTH = 12;
constexpr int ENTRIES_PER_ROW = 6;

// The entry at index 0 is variable 1; the pick list relies on this shift.
std::vector<std::string> numbered_names() {
    std::vector<std::string> entries;
    for (int number = 1; number <= dat_current_file().variable_count(); ++number) {
        entries.push_back(con_format_integer(number, 3) + " " + dat_variable(number).name);
    }
    return entries;
}

Rect frame_of(int first_row, int height) {
    return {.row = first_row, .column = 1, .width = SCREEN_COLUMNS, .height = height};
}

// Six entries of 12 columns, each with one column between it and the next, take 78 columns, from 2
// to 79. The two rows taken off the height are those of the frame.
Rect inside_of(int first_row, int height) {
    return {.row = first_row + 1,
            .column = 2,
            .width = ENTRIES_PER_ROW * (ENTRY_WIDTH + 1),
            .height = height - 2};
}

void draw_frame(int first_row, int height) {
    con_fill_rect(frame_of(first_row, height));
    con_draw_frame(frame_of(first_row, height), FrameStyle::single_line);
}

void draw_key_hints(int row, bool choosing) {
    con_put_text(row, 3, " <esc> ", Colour::prompt);
    con_put_text(row, 12, " <cr>-Zoom ", Colour::prompt);
    con_put_text(row, 25, " F1-values ", Colour::prompt);
    if (choosing) con_put_text(row, 38, " <space>-select ", Colour::prompt);
}

void draw_zoom_line(int row, int number) {
    const Variable& variable = dat_variable(number);
    con_put_text(row, 3,
                 " Variable number  -" + con_format_integer(number, 3) + " : " +
                     padded(variable.name, 8) + " = " + padded(variable.long_label, 40),
                 Colour::prompt);
}

}  // namespace

void dat_draw_variable_names(int first_row, int height) {
    const std::vector<std::string> entries = numbered_names();
    draw_frame(first_row, height);
    PickColumns(inside_of(first_row, height), entries, ENTRY_WIDTH).draw(false);
}

// Without `choosing` the space key selects nothing, so the result is then empty however the list
// is left.
std::optional<int> dat_run_pick_list(int first_row, int height, bool choosing) {
    if (!dat_has_data_file()) return std::nullopt;
    const std::vector<std::string> entries = numbered_names();
    PickColumns list(inside_of(first_row, height), entries, ENTRY_WIDTH);
    bool zoom = false;
    while (true) {
        const int number = list.current() + 1;
        // Everything is drawn again for each key, and the fresh frame also wipes the zoom line
        // from the top row once zoom is off.
        draw_frame(first_row, height);
        list.draw();
        draw_key_hints(first_row + height - 1, choosing);
        if (zoom) draw_zoom_line(first_row, number);

        const Key key = con_read_key();
        if (key == Key::esc) return std::nullopt;
        if (key == Key::space && choosing) return number;
        if (key == Key::enter) zoom = !zoom;
        // The values are only for looking at here: the one picked is dropped, and the list goes
        // on.
        if (key == Key::f1) dat_pick_variable_value(number, 0);
        list.take_key(key);
    }
}

}  // namespace zem
