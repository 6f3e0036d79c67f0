#pragma once

#include <span>
#include <vector>

namespace zem::anova {

// A position holds one level, counted from 0, for each factor; `levels` holds their level counts.
// Positions are numbered with the last factor varying fastest.

/// The number of positions.
int combination_count(std::span<const int> levels);

/// The number of a position.
int mnv_cell_index(std::span<const int> levels, std::span<const int> position);

/// The position with a number.
std::vector<int> level_combination(std::span<const int> levels, int index);

}  // namespace zem::anova
