#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/console/text/missing_values.hpp"

namespace zem {

struct NumberFormat {
    int width;
    int decimals = 0;             ///< at most; as many as fit
    bool left_justified = false;  ///< the text is then not padded to the width
    bool always_signed = false;
    bool whole_without_point = false;
    bool fractions_fill_width = false;  ///< a value below 1 takes all the room left for decimals
    bool zero_filled = false;
    bool negative_exponents = false;  ///< for a value whose digits would otherwise not show
    int digits = 14;                  ///< significant digits at most: 7 for single precision
};

/// The one formatter of the system: fewer decimals when they do not fit, then an exponent form,
/// then stars. No zero stands before the point. An empty value shows the missing mark.
std::string con_format_real(std::optional<double> value, const NumberFormat& format);

std::string con_format_integer(std::int64_t value, const NumberFormat& format);

/// Right-justified in `width` columns.
std::string con_format_integer(std::int64_t value, int width);

/// The decimals that give the value eight places in all; a value below .1 gets more.
int con_auto_decimals(std::optional<double> value);

/// With the decimals that give eight places in all; `format.decimals` is not read.
std::string con_format_real_auto(std::optional<double> value, NumberFormat format);

/// A p-level in its field of fixed decimals. Where the decimals would show it as 0 or with one
/// significant digit, it takes an exponent in the same width (" .65E-6" for 6.5E-7, not
/// " .00000"); one that underflowed to 0 reads "<1E-99".
std::string con_format_p_level(std::optional<double> p, const NumberFormat& format);

/// The decimals, at most `wanted`, that the value can show in `width` characters.
/// Empty when it does not fit even without decimals.
std::optional<int> con_count_decimals(double value, int width, int wanted);

/// The text that a bound such as "p<" states: `format` of the value when that reads above it, else
/// of the next step of its last digit shown, so that the inequality holds as printed: .000231 at
/// four decimals gives .0003, not .0002.
std::string con_format_bound_above(double value, const std::function<std::string(double)>& format);

}  // namespace zem
