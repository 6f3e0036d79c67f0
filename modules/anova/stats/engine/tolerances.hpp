#pragma once

namespace zem::anova {

// Both limits are relative, so no verdict depends on the units of the data.

/// A matrix is near singular when a pivot falls below this share of its own diagonal element.
inline constexpr double PIVOT_TOLERANCE = 1e-6;

/// A sum of squares below this share of the terms it was formed from is rounding error, and is 0.
inline constexpr double CANCELLATION = 1e-13;

}  // namespace zem::anova
