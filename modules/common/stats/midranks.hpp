#pragma once

#include <span>
#include <vector>

namespace zem {

/// The rank of each value, counted from 1. Tied values share the mean of their ranks.
std::vector<double> midranks(std::span<const double> values);

}  // namespace zem
