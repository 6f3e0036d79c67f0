/*
 * Runs the edit loop for a field that takes one number, which may be typed, picked from a list or
 * left as offered. The public edit functions differ mainly in the limits they hand to edit_field,
 * which prepares the hint, calls edit_until_admitted and redraws the field afterwards. In that
 * loop Enter or F1 yields a candidate value, and a refused candidate leads back to the line
 * editor, so the loop ends only with an admitted value or with Esc. Nothing is kept here between
 * calls.
 */
#include "framework/console/dialog/number_field.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "framework/console/dialog/line_editor.hpp"
#include "framework/console/dialog/messages.hpp"
#include "framework/console/services.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/number_parser.hpp"
#include "framework/console/text/text.hpp"

namespace zem {
namespace {

// The range is symmetric, so -32768 is refused although a 16-bit integer could hold it.
constexpr int LARGEST_SHORT_INTEGER = 32767;
constexpr int MESSAGE_WIDTH = 12;
constexpr int PICK_LIST_BYTES = 3840;
constexpr std::size_t TEXT_VALUE_LENGTH = 8;

/// The largest magnitude that a real field takes: 3.0E38 as a single-precision value, so that
/// whatever it holds can be stored in four bytes.
constexpr double LARGEST_REAL_FIELD = static_cast<double>(3.0E38F);

/// The numbers that a field takes.
struct Admitted {
    double minimum = -LARGEST_REAL_FIELD;
    double maximum = LARGEST_REAL_FIELD;
    bool whole = false;
};

// Padding to the width wipes a longer message that stood there. The beep also notes an error, so
// in a command-language run a refused entry ends the run at the next key wait.
void refuse(Position message_at, int width, std::string_view reason) {
    con_put_text(message_at.row, message_at.column, padded(reason, width), Colour::prompt);
    con_beep();
}

void refuse(const SetupField& field, std::string_view reason) {
    refuse(field.message_at, field.message_width, reason);
}

// Both limits are included. A NaN fails both comparisons and is not below the minimum either, so
// it is refused as too large.
bool check_range(Position message_at, int width, double value, double minimum, double maximum) {
    if (value >= minimum && value <= maximum) return true;
    refuse(message_at, width, value < minimum ? " TOO  SMALL " : " TOO  LARGE ");
    return false;
}

// The range is checked before the fraction: with whole numbers from 1 to 10, 12.5 is refused as
// too large and 2.5 as not whole.
bool check_value(const SetupField& field, const Admitted& admitted, double value) {
    if (!check_range(field.message_at, field.message_width, value, admitted.minimum,
                     admitted.maximum)) {
        return false;
    }
    if (!admitted.whole || value == std::trunc(value)) return true;
    refuse(field, " NOT  WHOLE ");
    return false;
}

std::string text_of(const SetupField& field, double value) {
    // A code that has a text value is shown as that text, which read_entry can look up again. A
    // code without one falls through to the number formats.
    if (field.codes_of_variable > 0) {
        if (auto label = con_text_of_code(field.codes_of_variable, value)) return *label;
    }
    NumberFormat format{.width = field.width, .decimals = field.decimals, .left_justified = true};
    if (field.decimals > 0) return con_format_real(value, format);

    // A field without decimals may still hold a fraction, which must not pass for a whole number.
    constexpr int SINGLE_PRECISION_DIGITS = 7;
    format.whole_without_point = true;
    if (value == std::trunc(value)) return con_format_real(value, format);
    // The field width serves as a generous count of decimals, and the surplus zeros are cut off
    // below: .2500 becomes .25. The cut stops at the point, so 3.000 from a value just above 3
    // becomes "3." and still shows that it is not whole.
    format.decimals = field.width;
    format.digits = SINGLE_PRECISION_DIGITS;
    std::string text = con_format_real(value, format);
    // Without a point the zeros belong to the number itself, and 100 must not shrink to 1.
    if (text.find('.') != std::string::npos) text.erase(text.find_last_not_of('0') + 1);
    // A fraction too small for the digits shown leaves just the point, with or without a sign,
    // which would not read as a number.
    return text == "." || text == "-." ? "0" : text;
}

std::string_view unquoted(std::string_view text) {
    if (!text.starts_with('"') && !text.starts_with('\'')) return text;
    const char quote = text.front();
    // The opening quote goes first, so that a lone quote leaves an empty text and is not taken for
    // its own closing quote. A missing closing quote is accepted.
    text.remove_prefix(1);
    if (text.ends_with(quote)) text.remove_suffix(1);
    return text;
}

/// No text value is longer than its 8 characters, so a longer word names none of them.
TypedCode look_up_text_value(int variable, std::string_view typed) {
    // Blanks at the front inside the quotes are kept and those at the end dropped, so " AB " in
    // quotes looks up a blank followed by AB.
    const std::string_view name = trim_end(unquoted(trim(typed)));
    if (name.empty() || name.size() > TEXT_VALUE_LENGTH) return {};
    return con_code_of_text(variable, name);
}

/// Reads the text as a text value or a number, or refuses it and puts the cursor on the fault.
std::optional<double> read_entry(const SetupField& field, EditText& edit) {
    const bool takes_text = field.codes_of_variable > 0;
    if (takes_text) {
        // Text values come first, so a text value made of digits wins over the number that it
        // spells.
        const TypedCode typed = look_up_text_value(field.codes_of_variable, edit.text);
        if (typed.code) return typed.code;
        if (!typed.ambiguity.empty()) {
            refuse(field, " AMBIGUOUS  ");
            con_put_text(con_row_from_bottom(0), 1, padded(typed.ambiguity, SCREEN_COLUMNS),
                         Colour::message);
            edit.cursor = 0;
            return std::nullopt;
        }
    }
    const ParsedNumber number = con_parse_number(edit.text);
    // The number must use up the whole text. If the parser stops at index 2 of "12x", the entry is
    // refused and the cursor goes to the x.
    if (!number.error && number.end == edit.text.size()) return number.value;

    refuse(field, takes_text ? " NOT  FOUND " : " NOT NUMBER ");
    edit.cursor = static_cast<int>(number.end);
    return std::nullopt;
}

std::optional<double> pick_code(const SetupField& field, std::optional<double> offered) {
    // An empty result, from here or from con_pick_code, sends the user back to the line editor and
    // does not leave the field.
    if (con_free_window_space() < PICK_LIST_BYTES) {
        con_show_message(Message::no_window_space);
        return std::nullopt;
    }
    const BottomLine hint;
    con_clear_bottom_line();
    return con_pick_code(field.codes_of_variable, offered.value_or(0));
}

std::optional<double> edit_until_admitted(const SetupField& field, std::optional<double> offered,
                                          const Admitted& admitted) {
    LineField line{.row = field.row,
                   .column = field.column,
                   .capacity = field.width,
                   .first_key_replaces = true,
                   .kind = field.variable_number ? FieldKind::variable_number : FieldKind::text};
    EditText edit{.text = offered ? text_of(field, *offered) : ""};
    for (;;) {
        const Key key = con_edit_line(line, edit);
        if (key == Key::esc) return std::nullopt;
        // After Enter the next character starts a new entry. After another key it does so only
        // while the text is untouched, so a function key in mid-entry keeps what was typed.
        line.first_key_replaces = key == Key::enter || !edit.changed;

        std::optional<double> value;
        if (key == Key::enter) {
            // An untouched offer is returned itself and not read back from its text, which may be
            // rounded: 2/3 in a narrow field stays 2/3. It still has to pass check_value.
            value = offered && !edit.changed ? offered : read_entry(field, edit);
        } else if (key == Key::f1 && field.codes_of_variable > 0) {
            value = pick_code(field, offered);
        }
        if (!value) continue;
        if (check_value(field, admitted, *value)) return value;
        edit.cursor = 0;
        // A code picked with F1 can be out of range too, so this is set again whatever key led to
        // the value.
        line.first_key_replaces = true;
    }
}

std::optional<double> edit_field(const SetupField& field, std::optional<double> offered,
                                 const Admitted& admitted) {
    // An infinite or NaN offer counts as none: the field starts blank and is blank again after
    // Esc.
    if (offered && !std::isfinite(*offered)) offered.reset();

    std::optional<BottomLine> hint;
    if (field.variable_number || field.codes_of_variable > 0) {
        hint.emplace();
        con_show_hint_line(field.variable_number ? Hint::variable_by_name : Hint::review_values);
    }
    const auto value = edit_until_admitted(field, offered, admitted);

    // After Esc the field shows the offer again in place of the abandoned text, while the caller
    // gets an empty result.
    const auto shown = value ? value : offered;
    con_put_field(field.message_at.row, field.message_at.column, field.message_width);
    con_put_text(field.row, field.column, padded(shown ? text_of(field, *shown) : "", field.width),
                 Colour::box);
    return value;
}

}  // namespace

std::optional<double> con_edit_setup_field(const SetupField& field, std::optional<double> offered) {
    return edit_field(field, offered, {});
}

std::optional<int> con_edit_number(const SetupField& field, int offered) {
    return con_edit_number_in_range(field, offered, -LARGEST_SHORT_INTEGER, LARGEST_SHORT_INTEGER);
}

std::optional<double> con_edit_number(const SetupField& field, double offered) {
    return edit_field(field, offered,
                      {.minimum = -LARGEST_SHORT_INTEGER, .maximum = LARGEST_SHORT_INTEGER});
}

std::optional<int> con_edit_number_in_range(const SetupField& field, std::optional<int> offered,
                                            int minimum, int maximum) {
    SetupField whole_field = field;
    whole_field.decimals = 0;
    const auto value = edit_field(whole_field, offered,
                                  {.minimum = static_cast<double>(minimum),
                                   .maximum = static_cast<double>(maximum),
                                   .whole = true});
    if (!value) return std::nullopt;
    // The cast loses nothing, since check_value admits only whole values between two int limits
    // here.
    return static_cast<int>(*value);
}

bool con_check_range(Position message_at, double value, double minimum, double maximum) {
    return check_range(message_at, MESSAGE_WIDTH, value, minimum, maximum);
}

// The two writes give no position and follow on from con_put_field, so the three calls must stay
// in this order.
void out_show_option_text(int row, int column, int width, std::string_view text, bool active) {
    const Colour colour = active ? Colour::prompt : Colour::value;
    con_put_field(row, column, width, colour);
    con_write_text(" ", colour);
    con_write_text(text, colour);
}

void con_show_unweighted_count(std::int64_t cases) {
    con_write_text("      (before weighting:");
    con_write_text(con_format_integer(cases, 6), Colour::value);
    con_write_text(")");
}

}  // namespace zem
