#pragma once

#include <optional>
#include <string>

#include "platform/key.hpp"

namespace zem {

enum class KeySource {
    any,       ///< the keyboard, the mouse, or the macro or key file being played
    keyboard,  ///< for questions that a macro must not answer
};

/// The only source of keys. It shows the screen first, records and plays macros, and serves the
/// hot keys. It ends the program when it needs a keyboard and there is none.
Key con_read_key(KeySource source = KeySource::any);

/// `con_read_key` with capital letters lowered.
Key con_get_key();

/// As `con_get_key`, but empty after the hot-key menu: for a screen that shows what that changes.
std::optional<Key> con_get_key_or_options();

/// Drops keys typed ahead. Keys being played are not touched.
void con_flush_keyboard();

/// Whether keys come from a macro or a command-language key file.
bool con_keys_are_played();

/// Noted by every beep. The next key read ends a command-language run with an error.
void con_signal_error();

enum class FieldKind { text, file_name, variable_number };

/// Tells the key reader, for a scope, what kind of field is being edited. F9 opens no hot-key menu
/// in a file-name or variable-number field, because F1 and F10 have their own windows there.
class [[nodiscard]] FieldRegistration {
public:
    explicit FieldRegistration(FieldKind kind);
    FieldRegistration(const FieldRegistration&) = delete;
    FieldRegistration& operator=(const FieldRegistration&) = delete;
    ~FieldRegistration();

private:
    FieldKind outer_;
};

/// The kind registered now; `text` outside any field.
FieldKind con_registered_field();

/// No macro, no error, no break, and the hot keys as at the start of a program.
void con_reset_key_reader();

}  // namespace zem
