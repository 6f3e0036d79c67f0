/*
 * Converts between positions and their numbers by treating the levels as digits of a number with
 * mixed bases. With 2 and 3 levels, position (1, 2) is number 5.
 */
#include "modules/anova/stats/design/level_combinations.hpp"

#include <functional>
#include <numeric>

namespace zem::anova {

// Without factors there is one position, the empty one.
int combination_count(std::span<const int> levels) {
    return std::accumulate(levels.begin(), levels.end(), 1, std::multiplies<>());
}

int mnv_cell_index(std::span<const int> levels, std::span<const int> position) {
    int index = 0;
    for (std::size_t f = 0; f < levels.size(); ++f)
        index = index * levels[f] + position[f];
    return index;
}

std::vector<int> level_combination(std::span<const int> levels, int index) {
    std::vector<int> position(levels.size());
    // Undoes `mnv_cell_index` from the last factor back: 5 % 3 = 2, then 5 / 3 = 1.
    for (std::size_t f = levels.size(); f-- > 0;) {
        position[f] = index % levels[f];
        index /= levels[f];
    }
    return position;
}

}  // namespace zem::anova
