#pragma once

#include <string_view>

#include "framework/data/menus/menu.hpp"

namespace zem::loglinear {

/// The field of a setting that falls back to its default: after Esc, and after a value outside
/// its range.
struct SettingField {
    Position at;
    int width;
    int decimals;  ///< 0 for a whole number
    double default_value;
    bool (*is_valid)(double);
    std::string_view range_hint;
    int hint_row;
};

/// The new value. After one outside the range, the hint is the menu's notice.
double edit_setting(const SettingField& field, double value, MenuState& state);

}  // namespace zem::loglinear
