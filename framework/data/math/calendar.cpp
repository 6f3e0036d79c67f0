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

}  // namespace

std::optional<int> dat_julian_day(int month, int day, int year) {
    if (year == 0) {
        return std::nullopt;
    }
    const std::int64_t astronomical_year = year < 0 ? year + 1 : year;

    // Years are counted from March, so that the leap day is the last day of a year.
    const bool before_march = month <= 2;
    const std::int64_t years = astronomical_year - (before_march ? 1 : 0);
    const std::int64_t months = std::int64_t{month} + (before_march ? 13 : 1);

    std::int64_t number = 1461 * years / 4 + 306'001 * months / 10'000 + day + DAY_NUMBER_ORIGIN;
    if (date_key(month, day, astronomical_year) >= FIRST_GREGORIAN_DATE) {
        const std::int64_t centuries = years / 100;
        number += 2 - centuries + centuries / 4;
    }
    if (!std::in_range<int>(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

}  // namespace zem
