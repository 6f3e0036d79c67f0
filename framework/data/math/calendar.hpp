#pragma once

#include <optional>

namespace zem {

/// Julian day number of a date, Gregorian from 15 October 1582 on. There is no year 0.
std::optional<int> dat_julian_day(int month, int day, int year);

}  // namespace zem
