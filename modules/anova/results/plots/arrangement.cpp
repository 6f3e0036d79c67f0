/*
 * Assigns the factors of a plot to its parts by their position in one list and checks that the
 * result can be drawn legibly. Reordering the list is thus all it takes to change the plot.
 */
#include "modules/anova/results/plots/arrangement.hpp"

#include <algorithm>

#include "framework/output/graph/graph_record.hpp"
#include "modules/anova/stats/design/level_combinations.hpp"

namespace zem::anova {
namespace {

constexpr int MOST_X_POSITIONS = 35;
constexpr int MOST_LOWER_LEVELS = 6;
constexpr int MOST_FIXED_COMBINATIONS = 99;
constexpr std::size_t FIRST_FIXED = 3;

}  // namespace

std::optional<int> Arrangement::line_factor() const {
    return factors_.size() > 1 ? std::optional(factors_[0]) : std::nullopt;
}

std::optional<int> Arrangement::lower_factor() const {
    return factors_.size() > 2 ? std::optional(factors_[2]) : std::nullopt;
}

std::span<const int> Arrangement::fixed_factors() const {
    // A span must not start past its end, so with fewer than three factors the offset is held to
    // their number and the result is empty.
    return factors().subspan(std::min(factors_.size(), FIRST_FIXED));
}

void Arrangement::move_to_top(int position) {
    const auto moved = factors_.begin() + position;
    // The factors above the moved one shift down by one and keep their order: position 2 in A, B,
    // C, D gives C, A, B, D.
    std::rotate(factors_.begin(), moved, moved + 1);
}

bool Arrangement::readable(const Design& design) const {
    const int lower_levels = level_count(design, lower_factor());
    return level_count(design, line_factor()) <= MAX_GRAPH_SERIES &&
           level_count(design, upper_factor()) * lower_levels <= MOST_X_POSITIONS &&
           lower_levels <= MOST_LOWER_LEVELS &&
           combination_count(level_counts(design, fixed_factors())) <= MOST_FIXED_COMBINATIONS;
}

int level_count(const Design& design, std::optional<int> factor) {
    return factor ? design.factors[*factor].levels : 1;
}

std::vector<int> level_counts(const Design& design, std::span<const int> factors) {
    std::vector<int> counts;
    for (const int factor : factors) {
        counts.push_back(design.factors[factor].levels);
    }
    return counts;
}

}  // namespace zem::anova
