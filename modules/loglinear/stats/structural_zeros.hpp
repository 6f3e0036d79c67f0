#pragma once

#include <cstddef>
#include <vector>

#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

inline constexpr std::size_t MAX_STRUCTURAL_ZEROS = 100;

/// The cells that cannot hold observations, each at most once, in the order of declaration.
using StructuralZeros = std::vector<std::size_t>;

/// The cells with a frequency of 0 in the order in which the user is asked about them: the last
/// factor varies fastest.
std::vector<std::size_t> structural_zero_candidates(const Table& counts);

/// The table with 0 in those cells.
Table with_structural_zeros(Table table, const StructuralZeros& zeros);

}  // namespace zem::loglinear
