/*
 * Delivers keys from the keyboard, the mouse or a macro, and handles those that start a service on
 * the way. Reads that accept any source go through key_unless_hot_key_menu, which gets its key
 * from the source that the macro mode selects. The pending error, the registered field and the
 * macro state outlive a single read, and con_reset_key_reader puts them back.
 */
#include "framework/console/keys/key_reader.hpp"

#include <utility>

#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/keys/keyboard.hpp"
#include "framework/console/keys/macro_player.hpp"
#include "framework/console/keys/macro_recorder.hpp"
#include "framework/console/keys/macro_review.hpp"
#include "framework/console/keys/macro_state.hpp"
#include "framework/console/screen/overlay.hpp"
#include "framework/console/services.hpp"
#include "framework/console/session/command_language.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

bool error_signalled = false;
FieldKind registered_field = FieldKind::text;

/// Empty when the key was one that starts the recorder, the review or a macro.
std::optional<Key> next_typed_key() {
    const Key key = con_wait_key_or_mouse();
    if (key == MACRO_KEY_RECORD) {
        con_start_recording();
    } else if (key == Key::ctrl_end) {
        con_review_macros();
    } else if (const std::optional<int> number = con_macro_number(key)) {
        con_play_macro(*number);
    } else {
        return key;
    }
    return std::nullopt;
}

std::optional<Key> next_key() {
    // The mode is read anew for each key, since the key before may have started a recording or a
    // macro.
    const MacroMode mode = con_macro_state().mode;
    if (mode == MacroMode::playing) return con_next_played_key();
    if (mode == MacroMode::recording) return con_next_recorded_key();
    return next_typed_key();
}

bool opens_hot_key_menu(Key key) {
    // In the other kinds of field F9 goes to the caller like an ordinary key.
    return key == Key::f9 && con_hot_keys().hot_key_menu && registered_field == FieldKind::text;
}

std::optional<Key> key_unless_hot_key_menu() {
    for (;;) {
        // The flag is cleared as it is read, so one beep leads to one call. A read with
        // KeySource::keyboard does not come through here and leaves it pending.
        if (std::exchange(error_signalled, false)) con_zcl_error_exit();
        const KeptCursor cursor;
        const Key key = next_key().value_or(Key::none);
        if (opens_hot_key_menu(key)) {
            con_show_hotkey_menu();
            // The empty result tells con_get_key_or_options that the menu was shown, while
            // con_read_key just asks for another key.
            return std::nullopt;
        }
        if (key != Key::none) return key;
    }
}

Key lowered(Key key) {
    return is_extended(key) ? key : key_of(con_to_lower(character_of(key)));
}

}  // namespace

Key con_read_key(KeySource source) {
    // After a wait for a key the next break check looks at the terminal at once.
    con_restart_break_polling();
    if (source == KeySource::keyboard) return con_bios_read_key();
    for (;;) {
        if (const std::optional<Key> key = key_unless_hot_key_menu()) return *key;
    }
}

Key con_get_key() {
    return lowered(con_read_key());
}

std::optional<Key> con_get_key_or_options() {
    con_restart_break_polling();
    const std::optional<Key> key = key_unless_hot_key_menu();
    return key ? std::optional(lowered(*key)) : std::nullopt;
}

void con_flush_keyboard() {
    con_terminal().discard_keys();
}

bool con_keys_are_played() {
    return con_macro_state().mode == MacroMode::playing;
}

void con_signal_error() {
    error_signalled = true;
}

FieldRegistration::FieldRegistration(FieldKind kind)
    : outer_(std::exchange(registered_field, kind)) {}

FieldRegistration::~FieldRegistration() {
    registered_field = outer_;
}

FieldKind con_registered_field() {
    return registered_field;
}

// A FieldRegistration that is still alive puts its outer kind back when it ends, even after this
// reset.
void con_reset_key_reader() {
    error_signalled = false;
    registered_field = FieldKind::text;
    con_macro_state() = {};
    con_hot_keys() = {};
    con_help_page_word() = 0;
    con_user_stop_flag() = false;
    con_restart_break_polling();
}

}  // namespace zem
