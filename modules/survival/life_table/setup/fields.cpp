/*
 * Draws variables and codes as the set-up screens show them, and edits them in place. Code entry
 * runs in layers: edit_code wraps edit_checked, which repeats the framework's field until the
 * caller's objection is empty. Results go back through references, and a return of false means
 * Esc, not that the value is unchanged.
 */
#include "modules/survival/life_table/setup/fields.hpp"

#include <cmath>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/whole_numbers.hpp"
#include "modules/common/results/group_label.hpp"

namespace zem::survival {
namespace {

constexpr int VARIABLE_FIELD_WIDTH = 4;
constexpr int CODE_FIELD_WIDTH = 11;
constexpr int CODE_WIDTH = 5;
constexpr int OBJECTION_WIDTH = 20;

/// Takes away the value shown, up to the side of the frame.
void clear_value(int row, int column) {
    con_put_field(row, column, SCREEN_COLUMNS - column);
}

// Blanks 20 columns first, so that a short objection leaves no tail of a longer one.
void show_objection(Position at, std::string_view text) {
    con_put_field(at.row, at.column, OBJECTION_WIDTH);
    con_write_text(text, Colour::prompt);
    con_beep();
}

// The value is tested with its fraction: for a limit of 100, 100.5 is refused with " max=100" and
// -101 with " min=-100".
std::string code_objection(double value, int largest) {
    if (std::abs(value) <= largest) return {};
    return padded((value < 0 ? " min=-" : " max=") + std::to_string(largest), CODE_FIELD_WIDTH);
}

}  // namespace

void draw_variable_name(Position at, int variable) {
    con_put_text(at.row, at.column, variable == 0 ? "NONE" : dat_variable(variable).name,
                 Colour::value);
}

void draw_code(Position at, int variable, int code) {
    con_put_text(at.row, at.column, con_format_integer(code, CODE_WIDTH), Colour::value);
    // Variable 0 stands for none and must not be looked up in the file.
    if (variable == 0) return;
    if (const auto text = code_text_value(dat_variable(variable), code)) {
        con_write_text(" = " + *text, Colour::value);
    }
}

bool edit_variable(Position at, Position message_at, int& variable) {
    clear_value(at.row, at.column);
    // With no variable chosen the field starts empty instead of showing 0. Esc yields no number,
    // and value_or then writes the old one back.
    const std::optional<int> number =
        con_edit_number_in_range({.row = at.row,
                                  .column = at.column,
                                  .width = VARIABLE_FIELD_WIDTH,
                                  .message_at = message_at,
                                  .variable_number = true},
                                 variable == 0 ? std::nullopt : std::optional(variable), 1,
                                 dat_current_file().variable_count());
    variable = number.value_or(variable);
    return number.has_value();
}

bool edit_checked(const CheckedField& checked, double& value) {
    clear_value(checked.field.row, checked.field.column);
    while (const std::optional<double> typed = con_edit_setup_field(checked.field, value)) {
        const std::string objection = checked.objection(*typed);
        if (objection.empty()) {
            value = *typed;
            return true;
        }
        show_objection(checked.field.message_at, objection);
        // The next round offers this value, not the refused one. It is already stored in the
        // caller's variable, so Esc keeps it unless after_escape is given.
        value = checked.offered_after_refusal.value_or(value);
    }
    value = checked.after_escape.value_or(value);
    return false;
}

// Edits a copy, because edit_checked works on doubles. The copy is written back after Esc as well,
// which is how default_code gets into code; without a default, Esc after a refusal leaves the
// earlier code.
bool edit_code(const CodeField& field, int& code) {
    double value = code;
    const bool entered = edit_checked(
        {.field = {.row = field.at.row,
                   .column = field.at.column,
                   .width = CODE_FIELD_WIDTH,
                   .message_at = field.message_at,
                   .codes_of_variable = field.variable},
         .objection = [&](double typed) { return code_objection(typed, field.largest); },
         .offered_after_refusal = field.default_code,
         .after_escape = field.default_code},
        value);
    code = static_cast<int>(dat_near_whole(value));
    return entered;
}

}  // namespace zem::survival
