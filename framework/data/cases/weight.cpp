#include "framework/data/cases/weight.hpp"

#include <cmath>
#include <limits>

namespace zem {

WeightSetting& dat_weight() {
    static WeightSetting setting;
    return setting;
}

double dat_weight_near_whole(double weight) {
    constexpr double UNITS_OF_THE_LAST_PLACE = 4;
    const double whole = std::round(weight);
    const double unit = std::nextafter(whole, std::numeric_limits<double>::infinity()) - whole;
    return std::abs(weight - whole) <= UNITS_OF_THE_LAST_PLACE * unit ? whole : weight;
}

}  // namespace zem
