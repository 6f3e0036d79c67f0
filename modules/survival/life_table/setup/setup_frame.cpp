/*
 * Draws the border and title of a set-up screen and writes hints inside it and messages below it.
 * Since draw clears the screen, it has to come before values, hints and messages.
 */
#include "modules/survival/life_table/setup/setup_frame.hpp"

#include "framework/console/screen/frames.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/text/text.hpp"

namespace zem::survival {

void SetupFrame::draw() const {
    con_clear_screen();
    con_put_text(2, ITEM_COLUMN, title);
    con_put_text(2, 55, con_module().tag);
    con_draw_frame({1, 1, SCREEN_COLUMNS, height}, FrameStyle::single_line);
    con_draw_hline(U"├─┤"_cp, 3, 1, SCREEN_COLUMNS);
    con_draw_arrow_marks(ITEM_ROW, 1);
}

void SetupFrame::show_hint(std::string_view text) const {
    con_put_field(hint_row(), ITEM_COLUMN, SCREEN_COLUMNS - ITEM_COLUMN);
    con_write_text(text, Colour::prompt);
}

void SetupFrame::show_message(std::string_view text, Colour colour) const {
    // Erases everything from this row down, a help box included. The default colour also gets a
    // bar across the full width.
    con_clear_to_bottom(message_row());
    if (colour == Colour::message) con_put_field(message_row(), 1, SCREEN_COLUMNS, colour);
    con_put_text(message_row(), 1, text, colour);
}

}  // namespace zem::survival
