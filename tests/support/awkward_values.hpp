#pragma once

#include <limits>

namespace zem::test {

// What awkward data are made of.
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
inline constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// The missing-data code that the data files written by the tests give every variable.
inline constexpr double MISSING_CODE = -9999;

}  // namespace zem::test
