#pragma once

#include <cmath>

namespace zem {

/// A value larger than this in size is taken for a missing one wherever an analysis reads it, so
/// that every pass of a program uses the same cases.
inline constexpr double LARGEST_VALID_VALUE = 1.0e15;

/// Whether a value that is no missing-data code is still taken for one.
inline bool dat_is_oversized(double value) {
    return std::abs(value) > LARGEST_VALID_VALUE;
}

}  // namespace zem
