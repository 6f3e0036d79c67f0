/*
 * Frames a one-line note on the screen until a key is pressed, and on request prints it to the
 * listing afterwards.
 */
#include "modules/anova/results/effects/notes.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/listing.hpp"

namespace zem::anova {

void show_note(std::string_view note) {
    constexpr int ROW = 14;
    const BottomLine bottom;
    const Window frame = con_open_window({ROW, 2, NOTE_WIDTH + 2, 3}, FrameStyle::single_line);
    con_put_text(ROW + 1, 3, note, Colour::message);
    // Discards keys typed ahead, which would otherwise dismiss the note before it could be read.
    con_flush_keyboard();
    con_wait_key_bottom();
}

void show_and_list_note(std::string_view note) {
    show_note(note);
    out_print_line(note);
}

}  // namespace zem::anova
