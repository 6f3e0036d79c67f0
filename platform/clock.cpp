/*
 * Gives the current local time in calendar numbers, as the C library counts years from 1900 and
 * months from 0.
 */
#include "platform/clock.hpp"

#include <ctime>

namespace zem::platform {

DateTime local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

}  // namespace zem::platform
