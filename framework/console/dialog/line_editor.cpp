/*
 * Edits a line of text in place on the screen. con_edit_line makes a LineEditor for one edit,
 * whose loop draws the field, reads a key and changes the caller's EditText until a key ends the
 * edit. Changes to the text end in move_to, which keeps the cursor within the text. Two wrappers
 * repeat the edit until Enter or Esc, and draw and clear the texts around the field. The insert
 * mode belongs to the file and not to one edit.
 */
#include "framework/console/dialog/line_editor.hpp"

#include <algorithm>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/services.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

constexpr std::string_view EDIT_KEYS = U" ← E H →   <Ctrl><Bksp>  <esc>  <cr>-OK "_cp;
constexpr int TITLE_WIDTH = 60;
constexpr int VARIABLE_NUMBER_WIDTH = 3;

/// The mode survives from one field to the next.
bool inserting = true;

/// The control codes that no key of the keyboard stands for are glyphs like any other.
bool is_printable(Key key) {
    const auto code = static_cast<unsigned char>(character_of(key));
    return (code >= 1 && code <= 6) || (code >= 14 && code <= 25) || code >= ' ';
}

/// One edit of one field.
class LineEditor {
public:
    LineEditor(const LineField& field, EditText& edit)
        : field_(field), capacity_(std::max(field.capacity, 0)), edit_(edit), at_entry_(edit) {
        edit_.text = std::string(trim_end(padded(edit_.text, capacity_)));
        // A cursor beyond the text, such as 8 on "ab", comes to stand right behind it, at 2.
        move_to(edit_.cursor);
        // Set after move_to, which clears it.
        replacing_ = field.first_key_replaces && edit_.cursor == 0;
    }

    Key run() {
        std::optional<Key> exit_key;
        while (!exit_key) {
            draw();
            show_cursor();
            exit_key = handle(con_read_key());
        }
        // Blanks typed at the end counted during the edit; they go now, and the cursor has to
        // follow the shorter text.
        edit_.text = std::string(trim_end(edit_.text));
        move_to(edit_.cursor);
        draw();
        con_park_cursor();
        return *exit_key;
    }

private:
    /// The key that ends the edit, if this one does.
    std::optional<Key> handle(Key key) {
        switch (key) {
            case Key::none:
                break;
            case Key::home:
                move_to(0);
                break;
            case Key::end:
                move_to(length());
                break;
            case Key::left:
                move_to(edit_.cursor - 1);
                break;
            case Key::right:
                move_to(edit_.cursor + 1);
                break;
            case Key::insert:
                inserting = !inserting;
                break;
            case Key::del:
                erase(edit_.cursor);
                break;
            case Key::backspace:
                // At cursor 0 this asks for index -1, which erase ignores.
                erase(edit_.cursor - 1);
                break;
            case Key::ctrl_backspace:
                replace_text("");
                break;
            case Key::esc:
                return abandon();
            case Key::enter:
                return accept();
            case Key::up:
            case Key::down:
                return field_.report_up_down ? key : accept();
            case Key::tab:
                if (!field_.tab_types_blank) return key;
                type(' ');
                break;
            case Key::f1:
                return field_.kind == FieldKind::file_name ? pick_file() : key;
            case Key::f10:
                if (field_.kind != FieldKind::variable_number) return key;
                // The number goes into the field and the edit goes on, whereas a file picked with
                // F1 ends it.
                pick_variable();
                break;
            default:
                // Keys that type nothing end the edit and go to the caller; a character that the
                // field does not take is dropped and the edit goes on.
                if (!is_printable(key)) return key;
                if (takes(character_of(key))) type(character_of(key));
        }
        return std::nullopt;
    }

    /// A file name, or a field of symbols, passes over the control codes that show as glyphs.
    bool takes(char character) const {
        const bool glyph_code = static_cast<unsigned char>(character) < ' ';
        return !glyph_code || (field_.takes_glyph_codes && field_.kind != FieldKind::file_name);
    }

    int length() const { return static_cast<int>(edit_.text.size()); }

    void move_to(int cursor) {
        edit_.cursor = std::clamp(cursor, 0, length());
        // After a move the next character is typed into the old text instead of replacing it.
        replacing_ = false;
    }

    void replace_text(std::string_view text) {
        edit_.text = std::string(text.substr(0, static_cast<std::size_t>(capacity_)));
        edit_.changed = true;
        move_to(length());
    }

    void erase(int index) {
        if (index < 0 || index >= length()) return;
        edit_.text.erase(static_cast<std::size_t>(index), 1);
        edit_.changed = true;
        move_to(index);
    }

    /// A character without room is refused, and so is one that would push the last one out.
    void type(char character) {
        // Empties the field and clears replacing_, so that the character lands at 0 and the next
        // one follows it.
        if (replacing_) replace_text("");
        // A blank in the last place may be pushed out: with capacity 5, X inserted at 1 turns
        // "abcd " into "aXbcd", while "abcde" refuses it.
        const bool full = length() >= capacity_ && edit_.text.back() != ' ';
        // Overwriting works in a full text up to its last place; behind that both modes refuse.
        if (edit_.cursor >= capacity_ || (inserting && full)) {
            edit_.overflowed = true;
            con_beep();
            return;
        }
        edit_.text.replace(static_cast<std::size_t>(edit_.cursor), inserting ? 0 : 1, 1, character);
        if (length() > capacity_) edit_.text.pop_back();
        edit_.changed = true;
        move_to(edit_.cursor + 1);
    }

    Key abandon() {
        // Puts back the flags changed and overflowed as well as the text.
        if (!field_.esc_keeps_text) edit_ = at_entry_;
        edit_.cursor = 0;
        return Key::esc;
    }

    /// A text that lost keys for want of room is not taken without a word.
    std::optional<Key> accept() {
        if (edit_.overflowed && !field_.reports_overflow) {
            // Cleared, so that a second Enter is accepted unless more keys have found no room
            // since.
            edit_.overflowed = false;
            con_show_error_line(" Only " + std::to_string(capacity_) +
                                " characters fit here; the keys beyond were not taken");
            return std::nullopt;
        }
        // A name with ? or * is a search pattern, so Enter opens the picker with it instead of
        // returning it as a file name.
        const bool is_pattern = field_.kind == FieldKind::file_name &&
                                edit_.text.find_first_of("?*") != std::string::npos;
        return is_pattern ? pick_file() : Key::enter;
    }

    std::optional<Key> pick_file() {
        con_park_cursor();
        const auto name = con_pick_file(trim(edit_.text), capacity_);
        if (!name) return std::nullopt;
        replace_text(*name);
        return Key::enter;
    }

    void pick_variable() {
        con_park_cursor();
        if (const auto variable = con_pick_variable()) {
            replace_text(con_format_integer(*variable, std::min(VARIABLE_NUMBER_WIDTH, capacity_)));
        }
    }

    int line_width() const {
        // At least 1, as show_cursor divides by it.
        return field_.line_width > 0 ? field_.line_width : std::max(capacity_, 1);
    }

    void draw() const { con_draw_field(field_, edit_.text); }

    /// Behind the text of a full field, the cursor stays on the last place.
    void show_cursor() const {
        const int place = std::max(std::min(edit_.cursor, capacity_ - 1), 0);
        // With lines of 40, place 45 is one row down and 5 columns in.
        con_set_cursor({field_.row + place / line_width(), field_.column + place % line_width()},
                       inserting ? CursorKind::normal : CursorKind::overwrite);
    }

    const LineField& field_;
    const int capacity_;
    EditText& edit_;
    const EditText at_entry_;
    // While set, the next character typed takes the place of the whole text.
    bool replacing_ = false;
};

void clear_field(const LineField& field) {
    const int width = field.line_width > 0 ? field.line_width : field.capacity;
    // The last row gets what is left: a capacity of 50 on lines of 40 clears 40, then 10.
    for (int row = field.row, left = field.capacity; left > 0; ++row, left -= width) {
        con_put_field(row, field.column, std::min(left, width));
    }
}

}  // namespace

Key con_edit_line(const LineField& field, EditText& edit) {
    // Named, so that it lives until run has returned.
    const FieldRegistration registration(field.kind);
    return LineEditor(field, edit).run();
}

std::optional<std::string> con_edit_text_field(const LineField& field, std::string_view offered) {
    EditText edit{.text = std::string(offered),
                  .cursor = field.first_key_replaces ? 0 : field.capacity};
    // Other keys that end an edit just start it again on the same text. Once something has
    // changed, first_key_replaces goes off, or the next key could wipe what was typed.
    for (LineField current = field;; current.first_key_replaces &= !edit.changed) {
        const Key key = con_edit_line(current, edit);
        if (key == Key::enter) return edit.text;
        if (key == Key::esc) return std::nullopt;
    }
}

std::optional<std::string> con_edit_prompted_fields(const PromptedField& prompted,
                                                    std::string_view offered) {
    const auto [title_row, title_column] = prompted.title_at;
    const auto [keys_row, keys_column] = prompted.keys_at;
    const int title_width = prompted.title.empty() ? 0 : TITLE_WIDTH;
    const std::string label = prompted.label.empty() ? "" : std::string(prompted.label) + ": ";
    LineField field = prompted.field;
    // The field starts behind its label; prompted.field.column still holds the start of the label
    // for the clearing below.
    field.column += static_cast<int>(label.size());

    con_put_text(title_row, title_column, padded(prompted.title, title_width));
    con_show_edit_keys(keys_row, keys_column);
    con_put_text(field.row, prompted.field.column, label);

    auto text = con_edit_text_field(field, offered);

    // Reached after Enter and Esc alike. The title was padded to title_width, so the same width
    // clears all of it.
    con_put_field(title_row, title_column, title_width);
    con_put_field(keys_row, keys_column, static_cast<int>(EDIT_KEYS.size()));
    con_put_field(field.row, prompted.field.column, static_cast<int>(label.size()));
    clear_field(field);
    return text;
}

void con_draw_field(const LineField& field, std::string_view text) {
    // Blanks up to the capacity wipe characters that were deleted since the last drawing.
    const std::string cells = padded(text, field.capacity);
    const auto width = static_cast<std::size_t>(field.line_width > 0 ? field.line_width
                                                                     : std::max(field.capacity, 1));
    int row = field.row;
    for (std::size_t start = 0; start < cells.size(); start += width) {
        con_put_text(row++, field.column, cells.substr(start, width), Colour::box);
    }
}

void con_show_edit_keys(int row, int column) {
    con_put_text(row, column, EDIT_KEYS, Colour::prompt);
}

void con_reset_editor() {
    inserting = true;
}

}  // namespace zem
