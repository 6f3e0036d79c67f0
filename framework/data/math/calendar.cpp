#include "framework/data/math/calendar.hpp"

#include <cstdint>
#include <utility>

namespace zem {
namespace {

constexpr std::int64_t DAY_NUMBER_ORIGIN = 1'720'995;

/// Orders dates without knowing the lengths of the months.
constexpr std::int64_t date_key(std::int64_t month, std::int64_t day, std::int64_t year) {
    return day + 31 * (month + 12 * year);
}

constexpr std::int64_t FIRST_GREGORIAN_DATE = date_key(10, 15, 1582);

/// The ten days that the calendar reform left out.
constexpr std::int64_t FIRST_DROPPED_DATE = date_key(10, 5, 1582);

constexpr bool is_leap_year(std::int64_t astronomical_year, bool gregorian) {
    if (astronomical_year % 4 != 0) return false;
    return !gregorian || astronomical_year % 100 != 0 || astronomical_year % 400 == 0;
}

constexpr int days_in_month(int month, bool leap_year) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return DAYS[month - 1] + (month == 2 && leap_year ? 1 : 0);
}

}  // namespace

std::optional<int> dat_julian_day(int month, int day, int year) {
    if (year == 0 || month < 1 || month > 12) {
        return std::nullopt;
    }
    const std::int64_t astronomical_year = year < 0 ? year + 1 : year;
    const std::int64_t key = date_key(month, day, astronomical_year);
    const bool gregorian = key >= FIRST_GREGORIAN_DATE;
    if (day < 1 || day > days_in_month(month, is_leap_year(astronomical_year, gregorian)) ||
        (key >= FIRST_DROPPED_DATE && !gregorian)) {
        return std::nullopt;
    }

    // Years are counted from March, so that the leap day is the last day of a year.
    const bool before_march = month <= 2;
    const std::int64_t years = astronomical_year - (before_march ? 1 : 0);
    const std::int64_t months = std::int64_t{month} + (before_march ? 13 : 1);

    std::int64_t number = 1461 * years / 4 + 306'001 * months / 10'000 + day + DAY_NUMBER_ORIGIN;
    if (gregorian) {
        const std::int64_t centuries = years / 100;
        number += 2 - centuries + centuries / 4;
    }
    if (!std::in_range<int>(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

}  // namespace zem
