/*
 * Small console notices shared by dialogs: messages that wait for a key, error texts, a yes/no
 * display and question, and a check for repeated variables that reports through one of those
 * messages.
 */
#include "modules/common/dialogs/notices.hpp"

#include <algorithm>
#include <string>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

/// The prompt is cut at `last_prompt_column`; the text never is.
void show_until_key(std::string_view text, int last_prompt_column) {
    const BottomLine line;
    con_put_text(con_screen_lines(), 1, text, Colour::message);
    // A text of 50 characters in 80 columns leaves 30 for the prompt, which is padded or cut to
    // that; a text that fills the row leaves 0, never less.
    const int room = std::max(last_prompt_column - static_cast<int>(text.size()), 0);
    con_write_text(padded(" Press any key... ", room), Colour::message);
    con_flush_keyboard();
    con_read_key();
}

}  // namespace

void dsc_show_message(std::string_view text) {
    show_until_key(text, SCREEN_COLUMNS);
}

void mnv_show_message_wait(std::string_view text) {
    show_until_key(text, SCREEN_COLUMNS - 2);
}

void dsc_show_error_text(int row, int column, std::string_view text) {
    con_beep();
    con_put_text(row, column, text, Colour::message);
}

void dsc_show_yes_no(int row, int column, bool yes) {
    con_put_text(row, column, yes ? "YES" : "NO ", Colour::value);
}

bool ask_for_more(std::string_view question) {
    con_clear_bottom_line();
    con_put_text(con_row_from_bottom(0), 1, question, Colour::prompt);
    // Any answer other than yes counts as no.
    return con_ask_yes_no() == Answer::yes;
}

bool dsc_sort_unique_list(std::vector<int>& variables) {
    // Sorting brings equal numbers side by side, where adjacent_find sees them. The list stays
    // sorted even when it is refused.
    std::ranges::sort(variables);
    if (std::ranges::adjacent_find(variables) == variables.end()) return true;
    con_beep();
    dsc_show_message(" Each variable in the list can only appear once.  ");
    return false;
}

}  // namespace zem
