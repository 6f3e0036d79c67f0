#pragma once

#include <cstdint>

namespace zem::anova {

/// The i with origin + i width <= value < origin + (i + 1) width. A value that is a boundary but
/// for its binary rounding, such as 0.7 from a 4-byte file, counts as that boundary.
std::int64_t interval_index(double value, double origin, double width);

}  // namespace zem::anova
