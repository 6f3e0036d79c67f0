#include "framework/data/math/calendar.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace zem {
namespace {

TEST(JulianDay, KnowsTheCalendarReformAndHasNoYearZero) {
    EXPECT_EQ(dat_julian_day(10, 4, 1582), 2'299'160);
    EXPECT_EQ(dat_julian_day(10, 15, 1582), 2'299'161);
    EXPECT_EQ(dat_julian_day(1, 1, 1), 1'721'424);
    EXPECT_FALSE(dat_julian_day(1, 1, 0));
    EXPECT_EQ(dat_julian_day(12, 31, -1), 1'721'423);
    EXPECT_FALSE(dat_julian_day(1, 1, 2'000'000'000));
}

TEST(JulianDay, CountsEveryDayOfThreeCenturies) {
    using namespace std::chrono;
    constexpr int START_OF_1970 = 2'440'588;
    for (sys_days today = 1850y / 1 / 1; today < sys_days(2150y / 1 / 1); today += days(1)) {
        const year_month_day date(today);
        ASSERT_EQ(dat_julian_day(unsigned(date.month()), unsigned(date.day()), int(date.year())),
                  START_OF_1970 + today.time_since_epoch().count());
    }
}

}  // namespace
}  // namespace zem
