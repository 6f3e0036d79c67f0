#pragma once

namespace zem::survival {

/// A survival curve is a product of fractions, and one that is exactly at a level on paper misses
/// it in the last bits: 9/10 * 8/9 * 7/8 * 6/7 * 5/6 need not be 1/2. Within this share of the
/// level it counts as being on it.
inline constexpr double LEVEL_TOLERANCE = 1e-12;

constexpr bool is_above(double survival, double level) {
    return survival > level * (1 + LEVEL_TOLERANCE);
}

constexpr bool is_below(double survival, double level) {
    return survival < level * (1 - LEVEL_TOLERANCE);
}

}  // namespace zem::survival
