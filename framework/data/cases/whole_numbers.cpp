#include "framework/data/cases/whole_numbers.hpp"

#include <cmath>
#include <limits>

#include "framework/data/cases/current_file.hpp"

namespace zem {

double dat_near_whole_value(double value, ValueSize size) {
    constexpr double UNITS_OF_THE_LAST_PLACE = 4;
    const double whole = std::round(value);
    // A positive weight or a tiny value never becomes 0.
    if (whole == 0) return value;
    const double magnitude = std::abs(whole);
    // The unit above the whole number's magnitude; below it the units are half as large, so the
    // rule reaches as far either way.
    const double unit =
        size == ValueSize::single_precision
            ? static_cast<double>(std::nextafter(static_cast<float>(magnitude),
                                                 std::numeric_limits<float>::infinity())) -
                  magnitude
            : std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
    return std::abs(value - whole) <= UNITS_OF_THE_LAST_PLACE * unit ? whole : value;
}

double dat_near_whole_value(double value) {
    return dat_near_whole_value(value, dat_current_file().description().value_size);
}

}  // namespace zem
