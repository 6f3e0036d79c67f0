/*
 * Carries a calendar date and time of day in local time.
 */
#pragma once

namespace zem::platform {

struct DateTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

DateTime local_time();

}  // namespace zem::platform
