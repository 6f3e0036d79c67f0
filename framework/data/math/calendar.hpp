#pragma once

#include <optional>

namespace zem {

/// Julian day number of a date, Gregorian from 15 October 1582 on. Empty for a date that never
/// was: year 0, month 13, 30 February, 10 October 1582.
std::optional<int> dat_julian_day(int month, int day, int year);

}  // namespace zem
