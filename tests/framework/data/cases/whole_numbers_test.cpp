/*
 * Checks that dat_near_whole takes a value for a whole number when it lies within four units of
 * the stored size, and otherwise returns it unchanged. The two helpers build such values by
 * stepping from one representable number to the next.
 */
#include "framework/data/cases/whole_numbers.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace zem {
namespace {

constexpr ValueSize SINGLE = ValueSize::single_precision;
constexpr ValueSize DOUBLE = ValueSize::double_precision;

// A negative count steps downwards. The steps are taken in float, and widening the result to
// double is exact.
double floats_off(float whole, int units) {
    for (int i = 0; i < std::abs(units); ++i) {
        whole = std::nextafter(whole, units > 0 ? INFINITY : -INFINITY);
    }
    return whole;
}

double doubles_off(double whole, int units) {
    for (int i = 0; i < std::abs(units); ++i) {
        whole = std::nextafter(whole, units > 0 ? INFINITY : -INFINITY);
    }
    return whole;
}

// Four units of the size the file stores, measured above the whole number's magnitude.
TEST(NearWhole, IsMeasuredInTheUnitsOfTheStoredSize) {
    // One float step from 7 is 2^29 double steps, so the same value is 7 in a single precision
    // file and stays as it is in a double precision one.
    const struct {
        ValueSize size;
        double value;
        double taken_as;
    } cases[] = {
        {DOUBLE, doubles_off(7, 4), 7},
        {DOUBLE, doubles_off(7, 5), doubles_off(7, 5)},
        {DOUBLE, doubles_off(3, -4), 3},
        {DOUBLE, doubles_off(1, -8), 1},  // below 1 the units are half as large
        {DOUBLE, doubles_off(-2, 3), -2},
        {DOUBLE, floats_off(7, 1), floats_off(7, 1)},
        {SINGLE, floats_off(7, 1), 7},
        {SINGLE, floats_off(7, 4), 7},
        {SINGLE, floats_off(7, 5), floats_off(7, 5)},
        {SINGLE, floats_off(1, -8), 1},
        {SINGLE, floats_off(-31999, -4), -31999},
        {SINGLE, 1.5, 1.5},
        {SINGLE, 1e-30, 1e-30},  // never 0
        {DOUBLE, std::numeric_limits<double>::denorm_min(),
         std::numeric_limits<double>::denorm_min()},
        {DOUBLE, 0x1p60, 0x1p60},
    };
    for (const auto& [size, value, taken_as] : cases) {
        EXPECT_EQ(dat_near_whole(value, size), taken_as) << value;
    }
    // NaN is unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(dat_near_whole(std::nan(""), SINGLE)));
}

}  // namespace
}  // namespace zem
