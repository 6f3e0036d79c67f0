#pragma once

#include <span>

namespace zem {

/// Sorts the values ascending and moves each companion with its value. The order in which equal
/// values end up is that of the classic sift-down heapsort, and results may depend on it.
void dat_heapsort(std::span<double> values, std::span<double> companions);

}  // namespace zem
