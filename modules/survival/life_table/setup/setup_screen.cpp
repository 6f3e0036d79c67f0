/*
 * Joins the items, values and missing-entry test of a derived class to the framework's menu loop.
 * The lambdas set in the constructor capture this and reach the virtual functions only when called
 * later, so the object must stay where it was built.
 */
#include "modules/survival/life_table/setup/setup_screen.hpp"

#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/text/text.hpp"
#include "framework/output/listing/output_control.hpp"

namespace zem::survival {

SetupScreen::SetupScreen(const SetupFrame& frame) : frame_(frame) {
    screen_.menu = [this] {
        return Menu{
            .row = SetupFrame::ITEM_ROW, .column = SetupFrame::ITEM_COLUMN, .items = items()};
    };
    screen_.draw = [this] { draw(); };
    screen_.ready = [this] { return !still_missing(); };
}

MenuEnd SetupScreen::run() {
    if (dat_run_menu(screen_, state_) == MenuEnd::escape) return MenuEnd::escape;
    // The panel stays in view after acceptance, so the arrow marks go and the items are drawn
    // again with none selected. Output is opened only here; Esc has returned before.
    con_clear_marks(SetupFrame::ITEM_ROW, 1, FrameStyle::single_line);
    dat_draw_menu_items(screen_.menu(), std::nullopt);
    out_open_output();
    con_show_printing_note(frame_.hint_row(), SetupFrame::ITEM_COLUMN);
    return MenuEnd::accepted;
}

void SetupScreen::move_to(char hot_key) {
    // Set before the redraw, which works from this state.
    state_.next_hot_key = hot_key;
    dat_redraw_menu(screen_, state_);
}

void SetupScreen::leave_notice(Notice notice) {
    state_.notice = std::move(notice);
}

void SetupScreen::leave_notice(std::string_view message) {
    leave_notice(Notice{.at = {frame_.message_row(), 1}, .text = padded(message, SCREEN_COLUMNS)});
}

void SetupScreen::refuse(std::string_view message) {
    frame_.show_message(message);
    con_beep();
    con_wait_key_prompt(frame_.message_row() + 1, 1);
}

void SetupScreen::draw() const {
    // Comes first, because it clears the screen.
    frame_.draw();
    draw_values();
    frame_.show_hint(still_missing().value_or(" press <cr> to continue "));
}

}  // namespace zem::survival
