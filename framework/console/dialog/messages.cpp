/*
 * Shows fixed and free texts on the screen and reads the key or the yes-or-no answer that goes
 * with them. Fixed texts are picked from tables by enumerator; messages and questions are then
 * passed on to the functions for free text. Answers are read in read_answer, and the bottom line
 * messages wait in wait_for_fresh_key; both first drop keys typed ahead. The state kept here is
 * the phase of the busy dots.
 */
#include "framework/console/dialog/messages.hpp"

#include <array>
#include <string>

#include "framework/console/session/session_state.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

// A text is found by its place, so the order must follow Message. A repeated text or the bare "
// 25" holds a place too: without it the later texts would move up by one.
constexpr auto MESSAGE_TABLE = std::to_array<std::string_view>({
    " Invalid file name ",
    " File not found on specified disk ",
    " This file is not a standard ZEM data file",
    " Empty file ",
    " Internal read error ",
    " Internal write error ",
    " First select a data file  ",
    " Out of DOS work space ",
    " This option not available now ",
    " NOT Executed ",
    " Internal ZEM error ",
    " Set printer (or disk file) ",
    " Unable to open work file ",
    " No file to save ",
    " Do not overwrite ",
    " You will see the end of current output, press <ESC> to cont. ",
    " File for print cannot be opened ",
    " File HELP.INF was not found ",
    " Insufficient space for next window ",
    " No program selected ",
    " File operation error",
    " Disk full",
    " Insufficient disk space for next file.  Save current file and try again ",
    " NO CASES in this subset ",
    " 25",
    " only 250 pairs in double prec. ",
    " First select INDEPENDENT VARIABLE ",
    " Select two DIFFERENT codes ",
    " WARNING: Independent variable in the dependent variable list ",
    " Select at least 2 variables ",
    " NO CASES in this subset ",
    " ZERO VARIANCE; for more info repeat analysis in single precision ",
    " No valid cases in the file ",
});
// Stops the build when the last enumerator and the number of texts differ; two texts swapped would
// pass.
static_assert(MESSAGE_TABLE.size() == static_cast<std::size_t>(Message::no_valid_cases));

// Without the closing "? (Y/N)", which con_ask_question adds.
constexpr auto QUESTION_TABLE = std::to_array<std::string_view>({
    " OK",
    " All input will be lost",
    " All updates will be lost",
    " \"Rename\" not executed. Copy",
    " Break current action",
    " Disk output file full, redirect output to a NEW file",
    " Do you want to exit this program",
    " All your output will be lost",
    " Do you want to save the selection conditions",
    " Printer is not available, redirect output to a disk file",
    " Will you save correlation matrix",
});
static_assert(QUESTION_TABLE.size() == static_cast<std::size_t>(Question::save_correlations));

constexpr auto HINT_LINE_TABLE = std::to_array<std::string_view>({
    " Enter (global) file name (or press <F1> to select file)",
    " Use F10 key to select variable by its name",
    " Use F1 key to review ALL values of that variable",
    " Type global file name and use F1 key to select file",
});
static_assert(HINT_LINE_TABLE.size() == static_cast<std::size_t>(Hint::global_file_name));

/// The tables are numbered from 1.
template <std::size_t Size, typename Number>
std::string_view entry(const std::array<std::string_view, Size>& table, Number number) {
    // 1 gives index 0. A number of 0 wraps round to a huge index, and at throws for it as for one
    // past the end.
    return table.at(static_cast<std::size_t>(number) - 1);
}

// Whether the next toggle draws the dots; the first one after a reset draws blanks.
bool busy_dots_due = false;

void put_bottom_text(int column, std::string_view text) {
    con_put_text(con_screen_lines(), column, text, Colour::message);
}

/// Keys typed ahead must not dismiss a message unseen.
void wait_for_fresh_key(KeySource source = KeySource::any) {
    con_flush_keyboard();
    con_read_key(source);
}

Answer read_answer(KeySource source) {
    // Done once before the loop, so an answer typed right after a key that is passed over still
    // counts.
    con_flush_keyboard();
    for (;;) {
        const Key key = con_read_key(source);
        const char letter = con_to_lower(character_of(key));
        if (letter == 'y' || key == Key::enter) return Answer::yes;
        if (letter == 'n') return Answer::no;
        if (key == Key::esc) return Answer::escape;
    }
}

}  // namespace

void con_beep() {
    // Done even when tones are off, which con_play_tones checks for itself.
    con_signal_error();
    con_play_tones();
}

void con_play_tones() {
    if (con_tone_enabled()) con_terminal().ring_bell();
}

void con_show_message(Message message, KeySource source) {
    con_show_message_line(entry(MESSAGE_TABLE, message), source);
}

void con_show_message_line(std::string_view text, KeySource source) {
    // 61 characters from column 1 end before the long prompt at column 64. A longer text gets the
    // short prompt at 76, which leaves it 75 columns.
    constexpr std::size_t LONGEST_BESIDE_FULL_PROMPT = 61;
    // Declared first, so that it lasts until the key has been read.
    const BottomLine line;
    put_bottom_text(1, text);
    if (text.size() <= LONGEST_BESIDE_FULL_PROMPT) {
        put_bottom_text(64, " Press any key...");
    } else {
        put_bottom_text(76, " ... ");
    }
    wait_for_fresh_key(source);
}

void con_show_error_line(std::string_view text) {
    const BottomLine line;
    put_bottom_text(1, std::string(text) + "  Press any key...");
    wait_for_fresh_key();
}

bool con_ask_question(Question question, KeySource source) {
    return con_ask_bottom_line(std::string(entry(QUESTION_TABLE, question)) + "? (Y/N)", source);
}

bool con_ask_bottom_line(std::string_view text, KeySource source) {
    const BottomLine line;
    put_bottom_text(1, text);
    return con_read_yes_no(source);
}

bool con_read_yes_no(KeySource source) {
    // Esc counts as no here; con_ask_yes_no keeps the two apart.
    return read_answer(source) == Answer::yes;
}

Answer con_ask_yes_no() {
    con_write_text(" (y/n) ", Colour::highlight);
    return read_answer(KeySource::any);
}

bool con_confirm_ok(int row) {
    con_clear_to_bottom(row);
    con_put_text(row, 1, " OK? ", Colour::prompt);
    const Answer answer = con_ask_yes_no();
    con_clear_to_bottom(row);
    return answer == Answer::yes;
}

void con_show_hint_line(Hint hint) {
    // Padded to the full width, so that a short hint wipes a longer one before it.
    put_bottom_text(1, padded(entry(HINT_LINE_TABLE, hint), SCREEN_COLUMNS));
}

void con_wait_key_prompt(int row, int column) {
    // From the last column on there is no prompt, but the key is still waited for.
    const std::string_view prompt = column < SCREEN_COLUMNS ? "press any key to continue" : "";
    con_put_text(row, column, prompt, Colour::prompt);
    con_read_key();
    con_put_field(row, column, static_cast<int>(prompt.size()));
}

void con_wait_key_bottom() {
    con_wait_key_prompt(con_screen_lines(), 1);
}

void con_toggle_busy_dots(int row, int column) {
    // Three blanks are as wide as the dots and wipe them.
    con_put_text(row, column, busy_dots_due ? "..." : "   ", Colour::prompt);
    busy_dots_due = !busy_dots_due;
    con_refresh();
}

void con_reset_busy_dots() {
    busy_dots_due = false;
}

void con_show_wait_text(int row, int column, std::string_view text) {
    constexpr std::size_t LONGEST_TEXT = 40;
    con_put_text(row, column, " WAIT: ", Colour::prompt);
    con_write_text(text.substr(0, LONGEST_TEXT), Colour::prompt);
    con_refresh();
}

void con_show_status_text(int row, int column, std::string_view text) {
    con_put_text(row, column, text, Colour::prompt);
    con_refresh();
}

Window con_show_computing_box(int row, int column) {
    // The box starts one row up and two columns left of the place given, so the text lands at
    // column - 1, just inside the frame: 17 characters and two borders make 19.
    Window box = con_open_window({row - 1, column - 2, 19, 3}, FrameStyle::single_line);
    con_put_text(row, column - 1, " Computing...    ");
    con_refresh();
    return box;
}

}  // namespace zem
