/*
 * Finds the class of a value, taking a value at a boundary to the class that starts there before
 * anything is rounded down.
 */
#include "modules/anova/stats/descriptive/interval_index.hpp"

#include <cmath>
#include <limits>

namespace zem::anova {

std::int64_t interval_index(double value, double origin, double width) {
    const double steps = (value - origin) / width;
    const double nearest = std::round(steps);
    const double boundary = origin + nearest * width;
    const double rounding =
        4 * std::numeric_limits<double>::epsilon() * (std::abs(value) + std::abs(origin));
    // With origin 0 and width 0.1, a 4-byte 0.7 gives 6.9999999 steps; it equals the boundary as a
    // float, so the index is 7, not 6.
    const bool on_boundary =
        std::abs(value - boundary) <= rounding || static_cast<float>(boundary) == value;
    return static_cast<std::int64_t>(on_boundary ? nearest : std::floor(steps));
}

}  // namespace zem::anova
