#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/console/screen/screen.hpp"

namespace zem {

/// A field that takes one number. The first character typed replaces the value offered.
struct SetupField {
    int row;
    int column;
    int width;
    Position message_at;           ///< where a refusal is shown
    int decimals = 0;              ///< of a real value offered
    bool variable_number = false;  ///< F10 picks a variable by its name
    int codes_of_variable = 0;     ///< its text values may be typed, and F1 lists its values
    /// The columns that a refusal covers: its own 12, or more where the caller shows longer
    /// messages of its own there, so that a refusal always replaces the message before it.
    int message_width = 12;
};

/// Edits until a number is accepted. Empty after Esc. A value offered and accepted unchanged comes
/// back exactly, whatever digits the field had room for.
std::optional<double> con_edit_setup_field(const SetupField& field, std::optional<double> offered);

/// As `con_edit_setup_field`, for a number in -32767..32767: the integer and the real form.
std::optional<int> con_edit_number(const SetupField& field, int offered);
std::optional<double> con_edit_number(const SetupField& field, double offered);

/// Edits until the whole number lies in minimum..maximum. An empty `offered` starts blank.
std::optional<int> con_edit_number_in_range(const SetupField& field, std::optional<int> offered,
                                            int minimum, int maximum);

/// True inside the range. Otherwise beeps and shows " TOO  SMALL " or " TOO  LARGE ".
bool con_check_range(Position message_at, double value, double minimum, double maximum);

/// Shows the current choice of a set-up item, highlighted while the item is the active one.
void out_show_option_text(int row, int column, int width, std::string_view text,
                          bool active = false);

/// "      (before weighting:", the count and ")" at the position.
void con_show_unweighted_count(std::int64_t cases);

}  // namespace zem
