/*
 * Lets the user type two variable lists that share no variable, under the names of the variables.
 * TwoListDialog edits one field at a time and reads it against the variables last read from the
 * other; a refused field stays current until it is corrected. Enter leads from the first field to
 * the second and, from there, out of the dialog, unless a list that must not be empty still is.
 * The caller's texts change only on acceptance.
 */
#include "modules/common/dialogs/two_lists.hpp"

#include <utility>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "modules/common/dialogs/list_text.hpp"

namespace zem {
namespace {

// The names take rows 1 to 15. The fields stand on rows 17 and 20 in frames of three rows, 16 to
// 18 and 19 to 21, so the key line on 22 and the warning on 24 cover neither.
constexpr int NAMES_HEIGHT = 15;
constexpr int TEXT_COLUMN = 3;
constexpr int TEXT_LENGTH = 76;
constexpr int PROMPT_COLUMN = 42;
constexpr int EDIT_KEYS_ROW = 22;
constexpr int WARNING_ROW = 24;

/// What tells the two lists apart.
struct ListPlace {
    WhichList which;
    int row;
    std::string_view prompt;
    std::string_view warning;
};

constexpr ListPlace FIRST_PLACE{WhichList::first, 17, "Enter vars. in first list; max=",
                                " WARNING: Duplicate variables in variable list 1 are ignored"};
constexpr ListPlace SECOND_PLACE{WhichList::second, 20, "Enter vars. in second list; max=",
                                 " WARNING: Duplicate variables in variable list 2 are ignored"};

struct ListField {
    ListPlace place;
    ListRequest request;
    EditText edit;
    std::vector<int> variables;
    // Stays false for a text passed in by the caller until it is read, so no count is shown for it
    // before that.
    bool was_read = false;
    std::string_view refusal;

    // Tells whether this list still keeps the dialog from ending.
    bool is_lacking() const { return variables.empty() && !request.may_be_empty; }
};

ListField field_of(const ListPlace& place, const ListRequest& request, const std::string& text) {
    return {.place = place,
            .request = request,
            .edit = {.text = text, .cursor = static_cast<int>(text.size())}};
}

void draw_field(const ListField& field) {
    const int row = field.place.row;
    con_draw_frame({row - 1, 1, SCREEN_COLUMNS, 3}, FrameStyle::double_line);
    con_put_text(row - 1, 2, field.request.title, Colour::prompt);
    if (field.was_read) {
        con_write_text(con_format_integer(std::ssize(field.variables), 3) + " ", Colour::value);
    }
    con_put_text(row - 1, PROMPT_COLUMN, field.place.prompt);
    con_write_text(std::to_string(field.request.maximum_count), Colour::value);
    con_put_text(row, TEXT_COLUMN, field.edit.text, Colour::value);
    // Written over the bottom border of the frame; an empty refusal leaves the border as it is.
    con_put_text(row + 1, TEXT_COLUMN, field.refusal, Colour::message);
}

class TwoListDialog {
public:
    TwoListDialog(const TwoListRequest& request, const TwoListTexts& texts)
        : first_(field_of(FIRST_PLACE, request[0], texts[0])),
          second_(field_of(SECOND_PLACE, request[1], texts[1])) {}

    /// False after Esc.
    bool run() {
        ListField* field = &first_;
        while (field != nullptr) {
            const Key key = edit(*field);
            if (key == Key::esc) return false;
            if (key == Key::f10) dat_run_pick_list(1, NAMES_HEIGHT);
            const bool ended = key == Key::enter || key == Key::up || key == Key::down;
            // A refused text leaves the pointer where it is, so the same field is edited again
            // with the cursor at the fault. F10 and other keys read nothing.
            if (ended && read(*field)) field = field_after(*field, key);
        }
        return true;
    }

    TwoLists lists() const { return {first_.variables, second_.variables}; }
    TwoListTexts texts() const { return {first_.edit.text, second_.edit.text}; }

private:
    // Compares addresses, so it has to be given one of the two members and not a copy.
    ListField& other_than(const ListField& field) { return &field == &first_ ? second_ : first_; }

    /// Null when the dialog is complete.
    ListField* field_after(const ListField& field, Key key) {
        // Up and Down both go to the other field, as there are just two. Enter in the first field
        // goes on even if that list is empty; this is caught when Enter is pressed in the second.
        if (key != Key::enter || &field == &first_) return &other_than(field);
        if (first_.is_lacking()) return &first_;
        return second_.is_lacking() ? &second_ : nullptr;
    }

    void draw() const {
        con_clear_screen();
        dat_draw_variable_names(1, NAMES_HEIGHT);
        con_put_text(NAMES_HEIGHT, 3, " F10-Review Variables ", Colour::prompt);
        draw_field(first_);
        draw_field(second_);
        con_show_edit_keys(EDIT_KEYS_ROW, 2);
    }

    Key edit(ListField& field) {
        draw();
        // Cleared only after the draw, so the refusal is on the screen during this one edit.
        field.refusal = {};
        return con_edit_line({.row = field.place.row,
                              .column = TEXT_COLUMN,
                              .capacity = TEXT_LENGTH,
                              .report_up_down = true},
                             field.edit);
    }

    /// False when the text is refused.
    bool read(ListField& field) {
        con_put_text(con_screen_lines(), 1, "Checking variable list; please wait ...");
        // The second field's text does not count while the first is read for the first time, as
        // its variables are still empty. A variable in both is then refused when the second field
        // is read, which has to happen before the dialog can end.
        ParsedList parsed =
            parse_list_text(field.edit.text, {.list = field.place.which,
                                              .variable_count = dat_current_file().variable_count(),
                                              .maximum_count = field.request.maximum_count,
                                              .other_list = other_than(field).variables,
                                              .longest_text = TEXT_LENGTH});
        // For a "*" the field now shows the ranges that it stood for. The limit given to the
        // parser is the capacity of the field, so they fit.
        if (parsed.text) field.edit.text = *parsed.text;
        // Stored even when the text is refused, so the count shows how far it was read.
        field.variables = std::move(parsed.variables);
        field.was_read = true;
        if (parsed.error) {
            field.refusal = parsed.error->message;
            field.edit.cursor = parsed.error->position;
            con_beep();
            return false;
        }
        // A warning only: the text is accepted, and the list lacks the variables that its range
        // passed over.
        if (parsed.duplicates_ignored && !field.variables.empty()) warn(field.place.warning);
        return true;
    }

    void warn(std::string_view warning) const {
        // Draws again first, so the warning appears beside the new count and text.
        draw();
        con_put_text(WARNING_ROW, 1, warning, Colour::message);
        con_beep();
        con_wait_key_bottom();
    }

    ListField first_;
    ListField second_;
};

}  // namespace

std::optional<TwoLists> srg_select_two_lists(const TwoListRequest& request, TwoListTexts& texts) {
    con_show_status_text(con_screen_lines(), 1, "Please wait ");
    TwoListDialog dialog(request, texts);
    const bool accepted = dialog.run();
    con_clear_bottom_line();
    if (!accepted) return std::nullopt;
    // Reached only when the dialog was accepted, so Esc keeps the caller's earlier texts.
    texts = dialog.texts();
    return dialog.lists();
}

}  // namespace zem
