/*
 * Feeds keys to the caller from a macro file. Starting a macro puts the opened file into the
 * shared macro state. Each request for a key then checks for an end request and a break, shows a
 * status box and decodes the next key at the file's position. The end of the file or a confirmed
 * break resets the state to idle.
 */
#include "framework/console/keys/macro_player.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/macro_state.hpp"
#include "framework/console/screen/overlay.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/session/session_state.hpp"

namespace zem {
namespace {

std::optional<char> read_byte(FileUnit& file) {
    char byte = 0;
    if (file.file.read_at(file.position, {&byte, 1}) != 1) return std::nullopt;
    ++file.position;
    return byte;
}

std::optional<char> read_byte_behind_comments(FileUnit& file) {
    std::optional<char> byte = read_byte(file);
    // An empty optional never equals a character, so the end of the file ends both loops. The
    // outer loop takes comments that follow each other directly: {a}{b}x yields x.
    while (byte == MACRO_COMMENT_START) {
        while (byte && byte != MACRO_COMMENT_END)
            byte = read_byte(file);
        byte = read_byte(file);
    }
    return byte;
}

std::optional<Key> read_key(FileUnit& file) {
    const std::optional<char> character = read_byte_behind_comments(file);
    if (!character) return std::nullopt;
    if (*character != 0) return key_of(*character);
    // Read without the comment filter, because a scan code may have the same value as an opening
    // brace.
    const std::optional<char> scan_code = read_byte(file);
    if (!scan_code) return std::nullopt;
    return extended_key(static_cast<std::uint8_t>(*scan_code));
}

/// Blanks for a key file, which has no number.
std::string digits_of_macro(std::string_view file_name) {
    for (int number = 1; number <= MACRO_COUNT; ++number) {
        if (file_name == con_macro_file_name(number)) return con_macro_digits(number);
    }
    return "  ";
}

void show_playback_status(std::string_view file_name) {
    constexpr Rect STATUS{1, 1, 28, 3};
    // The box exists only within this function: the refresh shows it, then the destructor puts the
    // covered cells back into the frame, so the next refresh removes it from view.
    const Overlay status(STATUS);
    con_draw_frame(STATUS, FrameStyle::single_line);
    con_put_text(2, 2, " Executing macro AltF" + digits_of_macro(file_name) + " ");
    con_refresh();
}

bool user_interrupts() {
    if (!con_user_stop_flag() && !con_session().poll_break_in_playback) return false;
    // Only a Ctrl-C at the front of the waiting keys counts. Peeking leaves any other key where it
    // is.
    if (con_terminal().peek_key() != Key::ctrl_c) return false;
    con_terminal().discard_keys();
    return con_ask_interrupt_macro();
}

}  // namespace

void con_play_macro(int number) {
    const std::string name = con_macro_file_name(number);
    if (std::optional<FileUnit> file = dat_open_unit(name)) {
        con_macro_state() = {MacroMode::playing, std::move(file)};
    } else {
        con_show_message_line(" Macro " + name + " not found ", KeySource::keyboard);
    }
}

std::optional<Key> con_next_played_key() {
    if (con_terminal().end_requested()) con_exit_program(MODULE_END_INTERRUPTED);
    if (user_interrupts()) return std::nullopt;
    // Throws when no file is open, so a playback must have been started before this call.
    FileUnit& file = con_macro_state().file.value();
    show_playback_status(file.name);
    const std::optional<Key> key = read_key(file);
    // The reset destroys the unit that `file` refers to, so the reference must not be used after
    // this. The key is a separate value.
    if (!key) con_stop_playback();
    return key;
}

bool con_ask_interrupt_macro() {
    if (!con_ask_bottom_line(" INTERRUPT macro? (Y/N)", KeySource::keyboard)) return false;
    con_stop_playback();
    return true;
}

void con_stop_playback() {
    con_flush_keyboard();
    con_macro_state() = {};
}

}  // namespace zem
