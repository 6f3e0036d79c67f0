#pragma once

#include <optional>

namespace zem {

/// What a field shows in place of a number. The values are the missing-value codes.
enum class Mark { missing = 1, dots = 2, blank = 3, rule = 4, stars = 5 };

/// The NaN pattern that stands for the mark among values.
double con_make_missing8(Mark mark);
float con_make_missing4(Mark mark);

/// The mark that a missing-value code shows as; empty for every other value.
std::optional<Mark> con_mark_of(double value);

/// Widens a value of a file; a missing-value code stays that code.
double con_real4_to_real8(float value);

/// Narrows a value for a file or a graph; a missing-value code stays that code, and a value
/// beyond the range of a float becomes infinite.
float con_real8_to_real4(double value);

bool con_is_not_missing4(float value);
bool con_is_not_missing8(double value);

}  // namespace zem
