/*
 * Edits one numeric setting in place and returns a value that passed the field's check, or else
 * the field's default.
 */
#include "modules/loglinear/setup/setting_field.hpp"

#include <optional>
#include <string>

#include "framework/console/dialog/number_field.hpp"

namespace zem::loglinear {

double edit_setting(const SettingField& field, double value, MenuState& state) {
    const SetupField entry{.row = field.at.row,
                           .column = field.at.column,
                           .width = field.width,
                           .message_at = {field.at.row, 60},
                           .decimals = field.decimals};
    // Whole numbers use the integer editor, and its empty result after Esc stays empty when
    // converted to a double.
    const std::optional<double> typed =
        field.decimals > 0 ? con_edit_number(entry, value)
                           : std::optional<double>(con_edit_number(entry, static_cast<int>(value)));
    // Esc yields the default, not the value that stood in the field before.
    if (!typed) return field.default_value;
    if (field.is_valid(*typed)) return *typed;
    state.notice = {.at = {field.hint_row, 1}, .text = std::string(field.range_hint)};
    return field.default_value;
}

}  // namespace zem::loglinear
