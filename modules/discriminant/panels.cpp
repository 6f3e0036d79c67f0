/*
 * Supplies the screen pieces the discriminant panels share: refusals, headers, short figures and
 * popups. Most functions draw straight to the console and keep nothing; a popup instead holds a
 * copy of the screen for as long as it lives.
 */
#include "modules/discriminant/panels.hpp"

#include <cmath>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "modules/common/dialogs/notices.hpp"

namespace zem::discriminant {

void refuse(std::string_view text) {
    con_beep();
    dsc_show_message(text);
}

// The user is told of a failure here, so a caller need only stop on false.
bool recheck_data_file() {
    if (dat_recheck_data_file()) return true;
    con_beep();
    con_show_message(Message::select_data_file);
    return false;
}

// The height is also the number of the last row, as the panel starts in row 1; the hint is
// therefore written over the bottom edge of the frame.
void draw_panel(std::string_view title, int height, std::string_view hint) {
    con_clear_screen();
    con_draw_panel(
        {.rect = {1, 1, SCREEN_COLUMNS, height}, .upper_rule = 2, .lower_rule = height - 2});
    con_put_text(2, 6, title, Colour::highlight);
    con_put_text(height, 5, hint, Colour::prompt);
}

void draw_data_file_header(int row) {
    dat_show_file_header(row, "RAW DATA", con_session().data_file_name,
                         dat_current_file().description().header);
}

std::string figure_text(std::optional<double> value, int decimals) {
    constexpr int FIXED_WIDTH = 10;
    constexpr int EXPONENT_WIDTH = 9;
    constexpr double SMALLEST_FIXED = 0.001;
    // With three decimals 0.0004 would read as 0.000, so it is shown with an exponent. An exact 0
    // stays in the fixed form.
    const bool tiny = value && *value != 0 && std::abs(*value) < SMALLEST_FIXED;
    const NumberFormat fixed{.width = FIXED_WIDTH, .decimals = decimals};
    const NumberFormat exponent{
        .width = EXPONENT_WIDTH, .decimals = EXPONENT_WIDTH, .negative_exponents = true};
    return std::string(trim(con_format_real(value, tiny ? exponent : fixed)));
}

// The screen is saved before anything is drawn. The save uses screen_, so that member has to be
// declared before behind_.
Popup::Popup(const Layout& layout)
    : layout_(layout),
      screen_{1, 1, SCREEN_COLUMNS, con_screen_lines()},
      behind_(con_save_rect(screen_)) {}

// Puts back the whole screen, not just the popup's rectangle, so whatever else was drawn in the
// meantime disappears too.
Popup::~Popup() {
    con_restore_rect(screen_, behind_);
}

void Popup::draw() const {
    const Rect& rect = layout_.rect;
    // Starting from the saved screen lets draw() be called again without remains of what was shown
    // before.
    con_restore_rect(screen_, behind_);
    con_fill_rect(rect);
    con_draw_frame(rect, FrameStyle::single_line);
    con_draw_arrow_marks(layout_.arrows_row, rect.column);
    con_put_text(rect.row + 1, rect.column + 3, layout_.title, Colour::highlight);
    con_put_text(rect.row + rect.height - 1, rect.column + 3, layout_.hint, Colour::prompt);
}

}  // namespace zem::discriminant
