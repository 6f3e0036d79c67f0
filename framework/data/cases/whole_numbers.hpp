#pragma once

#include <cstdint>
#include <optional>

#include "framework/data/files/data_file.hpp"

namespace zem {

/// What arithmetic leaves for a whole number is that whole number: 0.9999999999999999 for 1,
/// 0.07 x 100 as 7.000000000000001, and 7.0000005 for a 7 computed in single precision. A value
/// within a few units of the last place of the size the file stores is taken as the whole number
/// next to it; no code, level, count or date part lies that close to another value.
double dat_near_whole_value(double value, ValueSize size);

/// The same in the units of the current data file.
double dat_near_whole_value(double value);

/// Whether a value is whole, or no number at all, so that no rule can make it whole.
inline bool dat_needs_no_rounding(double value) {
    constexpr double BEYOND_FRACTIONS = 0x1p52;  // every double this large is whole
    if (!(value > -BEYOND_FRACTIONS && value < BEYOND_FRACTIONS)) return true;
    return static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

/// `dat_near_whole_value` without a look at a value that is already whole.
inline double dat_near_whole(double value, ValueSize size) {
    return dat_needs_no_rounding(value) ? value : dat_near_whole_value(value, size);
}

/// The same in the units of the current data file.
inline double dat_near_whole(double value) {
    return dat_needs_no_rounding(value) ? value : dat_near_whole_value(value);
}

enum class CodeMatch {
    whole_part,  ///< 1.7 is the code 1
    exact,       ///< 1.7 is no code
};

/// The code that a stored value stands for: the near-whole value, or its whole part. Empty when
/// it is larger than `largest` in size, no number, or with `exact` not whole.
/// The value is one of the current data file.
inline std::optional<int> dat_code_of(double value, CodeMatch match, double largest) {
    const double near = dat_near_whole(value);
    if (!(near >= -largest && near <= largest)) return std::nullopt;
    const int code = static_cast<int>(near);
    if (match == CodeMatch::exact && code != near) return std::nullopt;
    return code;
}

}  // namespace zem
