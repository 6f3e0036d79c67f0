#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zem {

/// What a field shows in place of a number. The values are the missing-value codes.
enum class Mark { missing = 1, dots = 2, blank = 3, rule = 4, stars = 5 };

/// The NaN pattern that stands for the mark among values.
double con_make_missing8(Mark mark);
float con_make_missing4(Mark mark);

/// Widens a value of a file; a missing-value code stays that code.
double con_real4_to_real8(float value);

/// Narrows a value for a file or a graph; a missing-value code stays that code, and a value
/// beyond the range of a float becomes infinite.
float con_real8_to_real4(double value);

bool con_is_not_missing4(float value);
bool con_is_not_missing8(double value);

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

/// With the decimals that give eight places in all; `format.decimals` is not read.
std::string con_format_real_auto(std::optional<double> value, NumberFormat format);

/// The decimals, at most `wanted`, that the value can show in `width` characters.
/// Empty when it does not fit even without decimals.
std::optional<int> con_count_decimals(double value, int width, int wanted);

}  // namespace zem
