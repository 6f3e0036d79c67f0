#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/console/dialog/number_field.hpp"
#include "framework/console/screen/screen.hpp"

// The kinds of value that the set-up screens of the survival analyses show and edit.

namespace zem::survival {

/// The name of a variable of the current file, or "NONE" for 0.
void draw_variable_name(Position at, int variable);

/// The code in five columns, then " = " and its text value if `variable` (0: none) has one.
void draw_code(Position at, int variable, int code);

/// Asks for the number of a variable of the current file. False after Esc, which changes nothing.
bool edit_variable(Position at, Position message_at, int& variable);

/// A number field with a rule of its own.
struct CheckedField {
    SetupField field;
    std::function<std::string(double)> objection;  ///< empty for a value that is admitted
    std::optional<double> offered_after_refusal;   ///< replaces the refused value; else the earlier
    std::optional<double> after_escape;            ///< otherwise the value as it stands
};

/// Edits until a value is admitted. False after Esc. A refused value is replaced at once, so an
/// Esc after a refusal leaves the replacement.
bool edit_checked(const CheckedField& checked, double& value);

inline constexpr int LARGEST_CENSORING_CODE = 100;

struct CodeField {
    Position at;
    Position message_at;
    int variable;  ///< its text values may be typed in place of numbers
    int largest = LARGEST_CENSORING_CODE;
    std::optional<int> default_code;  ///< offered after a refusal, and restored by Esc
};

/// Edits a code in -largest..largest; a fraction is dropped. False after Esc.
bool edit_code(const CodeField& field, int& code);

}  // namespace zem::survival
