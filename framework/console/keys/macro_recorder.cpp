/*
 * Writes keys to a work file while passing them on to the caller. Each request waits under a note
 * on the screen, then either stores the key's bytes, takes a comment or finishes the macro.
 * Finishing cuts the file at the current position, sets the state to idle and asks until the
 * recording is renamed to a macro file or abandoned. A failed write or cut ends the recording and
 * deletes the work file.
 */
#include "framework/console/keys/macro_recorder.hpp"

#include <algorithm>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/keyboard.hpp"
#include "framework/console/keys/macro_review.hpp"
#include "framework/console/keys/macro_state.hpp"
#include "framework/console/screen/overlay.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"

namespace zem {
namespace {

constexpr std::size_t LONGEST_COMMENT = 80;

void give_up_recording() {
    // The state goes first, so that its file unit is gone before the file is deleted by name.
    // References to that unit dangle from here on.
    con_macro_state() = {};
    platform::delete_file(MACRO_RECORDING_NAME);
    con_show_message(Message::write_error, KeySource::keyboard);
}

void record(std::string_view bytes) {
    FileUnit& file = con_macro_state().file.value();
    if (file.file.write_at(file.position, bytes)) {
        // The position marks the end of what has been recorded; finish_recording truncates the
        // file there.
        file.position += std::ssize(bytes);
    } else {
        give_up_recording();
    }
}

Key wait_under_recording_note() {
    // The braces are shown as they stand, as the keys that enclose a comment; the text is not a
    // format string.
    constexpr std::string_view NOTE = " RECORDING MACRO; {}-comments; <Ctrl+Home>-finish ";
    const Overlay status({1, 2, static_cast<int>(NOTE.size()), 1});
    con_put_text(1, 2, NOTE, Colour::prompt);
    // The overlay lasts until the key has arrived, so the covered row is back before the caller
    // acts on the key.
    return con_wait_key_or_mouse();
}

Key wait_under_comment(std::string_view comment) {
    constexpr Rect BOX{1, 1, SCREEN_COLUMNS, 3};
    constexpr std::size_t MOST_SHOWN = 59;
    const Overlay status(BOX);
    con_draw_frame(BOX, FrameStyle::single_line);
    con_put_text(2, 2, " Comments reading: ");
    // Shows the end of a long comment: with 70 characters the view starts at offset 11 and keeps
    // the last 59. For a shorter comment the minimum makes the offset 0 instead of letting the
    // subtraction wrap.
    con_put_text(2, 21, comment.substr(comment.size() - std::min(comment.size(), MOST_SHOWN)),
                 Colour::value);
    con_set_cursor(con_get_position());
    return con_wait_key_or_mouse();
}

/// Written only when it is complete, so that nothing rubbed out is left to be played as keys.
/// A full comment takes no more: what is typed until it is closed would otherwise be recorded as
/// keys that the user meant as words.
void record_comment() {
    std::string comment;
    for (;;) {
        const Key key = wait_under_comment(comment);
        // Tested before the length, so that a full comment can still be closed.
        if (key == key_of(MACRO_COMMENT_END) || key == Key::enter) break;
        if (comment.size() >= LONGEST_COMMENT) {
            con_beep();
        } else if (key == Key::backspace || key == Key::left) {
            if (!comment.empty()) comment.pop_back();
        } else if (key >= Key::space && key <= key_of('z')) {
            // The accepted range stops at z, just below the opening brace, so neither brace can
            // get into the text and end or reopen the comment during playback.
            comment += character_of(key);
        }
    }
    record(MACRO_COMMENT_START + comment + MACRO_COMMENT_END);
}

Key wait_under_saving_note() {
    constexpr Rect BOX{1, 1, 42, 4};
    const Overlay status(BOX);
    con_draw_shadow_box(BOX, FrameStyle::single_line);
    con_put_text(2, 2, " Press <Alt> and F1..F10 to save macro  ", Colour::box);
    con_put_text(3, 2, " <Ctrl+End> to review macros or <esc>   ", Colour::box);
    con_park_cursor();
    return con_wait_key_or_mouse();
}

bool set_old_macro_aside(int number) {
    const std::string backup = con_macro_file_name(number, ".~ac");
    // Frees the backup name for the rename, so one older version is kept for each macro. The
    // result does not matter here, as there may be no backup yet.
    platform::delete_file(backup);
    return platform::rename_file(con_macro_file_name(number), backup);
}

bool save_as_macro(int number) {
    const std::string name = con_macro_file_name(number);
    const bool exists = platform::file_exists(name);
    if (exists && !con_ask_bottom_line(" OVERWRITE? (y/n) ", KeySource::keyboard)) return false;
    // The order protects the old macro: if it cannot be set aside, the recording is not renamed
    // over it. On false the recording keeps its work name and finish_recording asks again.
    const bool saved = (!exists || set_old_macro_aside(number)) &&
                       platform::rename_file(MACRO_RECORDING_NAME, name);
    con_show_message_line(
        saved ? " Macro AltF" + con_macro_digits(number) + " saved " : " Macro NOT saved ",
        KeySource::keyboard);
    return saved;
}

bool abandon_macro() {
    if (!con_ask_bottom_line(" Abandon macro? (Y/N) ", KeySource::keyboard)) return false;
    platform::delete_file(MACRO_RECORDING_NAME);
    return true;
}

void finish_recording() {
    // A resumed recording may have older bytes behind its position.
    FileUnit& file = con_macro_state().file.value();
    if (!file.file.truncate(file.position)) {
        give_up_recording();
        return;
    }
    // Destroys the file unit before the file is renamed or deleted. The keys pressed in the loop
    // below are read directly and are not recorded.
    con_macro_state() = {};
    for (;;) {
        const Key key = wait_under_saving_note();
        // Has no macro number, so the loop asks again after the review. A declined Esc goes the
        // same way.
        if (key == Key::ctrl_end) con_review_macros();
        if (key == Key::esc && abandon_macro()) return;
        const std::optional<int> number = con_macro_number(key);
        if (number && save_as_macro(*number)) return;
    }
}

}  // namespace

void con_start_recording() {
    std::optional<FileUnit> file;
    if (dat_is_only_a_key_file(MACRO_RECORDING_NAME)) file = dat_create_unit(MACRO_RECORDING_NAME);
    // Empty when the name check says no or the file cannot be created; the macro state then stays
    // as it was.
    if (file) {
        con_macro_state() = {MacroMode::recording, std::move(file)};
    } else {
        con_put_text(25, 1, " File zemterm.maccan not be opend ", Colour::message);
        con_sound_tone();
    }
}

std::optional<Key> con_next_recorded_key() {
    const Key key = wait_under_recording_note();
    // The recorder's own keys are sorted out before anything is written. An opening brace stored
    // as a plain key would start a comment during playback.
    if (key == MACRO_KEY_RECORD) {
        finish_recording();
        return std::nullopt;
    }
    if (key == key_of(MACRO_COMMENT_START)) {
        record_comment();
        return std::nullopt;
    }
    record(con_macro_bytes(key));
    // The key still goes to the caller when its write failed and the recording was given up.
    return key;
}

}  // namespace zem
