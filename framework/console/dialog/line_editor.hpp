#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/console/keys/key_reader.hpp"
#include "framework/console/screen/screen.hpp"

namespace zem {

/// A text being edited. The cursor is an index into the text and survives between edits.
struct EditText {
    std::string text;
    int cursor = 0;
    bool changed = false;     ///< set by every key that writes or deletes
    bool overflowed = false;  ///< set when a typed character found no room, and refused
};

struct LineField {
    int row;
    int column;
    int capacity;
    int line_width = 0;  ///< a longer field wraps; 0 keeps it on one row
    bool first_key_replaces = false;
    FieldKind kind = FieldKind::text;
    bool report_up_down = false;    ///< Up and Down end the edit as themselves instead of as Enter
    bool esc_keeps_text = false;    ///< for a text that is offered again after Esc
    bool takes_glyph_codes = true;  ///< the control codes that show as glyphs; never in file names
    bool tab_types_blank = false;   ///< for a list that blanks separate; else Tab ends the edit
    /// Enter after keys that found no room ends the edit all the same, for the caller to say so;
    /// otherwise the editor says so and goes on.
    bool reports_overflow = false;
};

/// Edits in place and returns the key that ended the edit: Enter, Esc (the text is as it was,
/// unless the field keeps it), or a function or control key that the editor has no use for. A file
/// chosen in the picker ends the edit as Enter. With `first_key_replaces` the cursor must start at
/// 0 to have that effect.
Key con_edit_line(const LineField& field, EditText& edit);

/// Edits until Enter or Esc. Empty after Esc. The cursor starts behind the text offered, unless the
/// first key replaces it.
std::optional<std::string> con_edit_text_field(const LineField& field, std::string_view offered);

struct PromptedField {
    LineField field;         ///< with a label, `field.column` is where the label starts
    std::string_view label;  ///< followed by ": " and the field
    std::string_view title;
    Position title_at;
    Position keys_at;  ///< the legend of the editing keys
};

/// As `con_edit_text_field`, between its texts, which are cleared afterwards.
std::optional<std::string> con_edit_prompted_fields(const PromptedField& prompted,
                                                    std::string_view offered);

/// The text as the editor shows it, without the cursor.
void con_draw_field(const LineField& field, std::string_view text);

void con_show_edit_keys(int row, int column);

/// Back to insert mode.
void con_reset_editor();

}  // namespace zem
