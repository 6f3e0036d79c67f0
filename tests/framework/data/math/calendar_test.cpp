/*
 * Checks the day numbers that dat_julian_day gives to dates in the Julian and Gregorian calendars,
 * and that impossible dates get none. The last test compares it with std::chrono day by day.
 */
#include "framework/data/math/calendar.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace zem {
namespace {

TEST(JulianDay, KnowsTheCalendarReformAndHasNoYearZero) {
    // 4 October 1582 was followed directly by 15 October, so the two numbers differ by 1.
    EXPECT_EQ(dat_julian_day(10, 4, 1582), 2'299'160);
    EXPECT_EQ(dat_julian_day(10, 15, 1582), 2'299'161);
    EXPECT_EQ(dat_julian_day(1, 1, 1), 1'721'424);
    EXPECT_FALSE(dat_julian_day(1, 1, 0));
    // One less than 1 January of year 1, so year -1 ends right where year 1 begins.
    EXPECT_EQ(dat_julian_day(12, 31, -1), 1'721'423);
    EXPECT_FALSE(dat_julian_day(1, 1, 2'000'000'000));
}

TEST(JulianDay, HasNoDayForADateThatNeverWas) {
    const struct {
        int month, day, year;
    } never[] = {{13, 1, 1990}, {0, 1, 1990},   {2, 30, 1990}, {1, 32, 1990},
                 {1, 0, 1990},  {2, 29, 1900},  {2, 29, 1989}, {4, 31, 1990},
                 {10, 5, 1582}, {10, 14, 1582}, {-1, 1, 1990}, {12, -3, 1990}};
    for (const auto& [month, day, year] : never) {
        EXPECT_FALSE(dat_julian_day(month, day, year)) << month << '/' << day << '/' << year;
    }
    // Leap years of the old calendar have 29 February whatever their century.
    EXPECT_EQ(*dat_julian_day(3, 1, 1500) - *dat_julian_day(2, 29, 1500), 1);
    // 2000 is divisible by 400 and has a 29 February, unlike 1900 above.
    EXPECT_EQ(*dat_julian_day(3, 1, 2000) - *dat_julian_day(2, 28, 2000), 2);
}

TEST(JulianDay, CountsEveryDayOfThreeCenturies) {
    using namespace std::chrono;
    constexpr int START_OF_1970 = 2'440'588;
    // std::chrono applies the Gregorian rules to all years, so the two can only be compared after
    // 1582.
    for (sys_days today = 1850y / 1 / 1; today < sys_days(2150y / 1 / 1); today += days(1)) {
        const year_month_day date(today);
        // ASSERT stops at the first wrong day instead of reporting nearly 110,000 of them.
        ASSERT_EQ(dat_julian_day(unsigned(date.month()), unsigned(date.day()), int(date.year())),
                  START_OF_1970 + today.time_since_epoch().count());
    }
}

}  // namespace
}  // namespace zem
