#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/anova/stats/design/design.hpp"

namespace zem::anova {

/// The factors of a plot in the order of its parts: line pattern, upper x axis, lower x axis, and
/// all others fixed. A lone factor stands on the upper x axis.
class Arrangement {
public:
    explicit Arrangement(std::vector<int> factors) : factors_(std::move(factors)) {}

    std::span<const int> factors() const { return factors_; }
    std::optional<int> line_factor() const;
    int upper_factor() const { return factors_[factors_.size() > 1 ? 1 : 0]; }
    std::optional<int> lower_factor() const;
    std::span<const int> fixed_factors() const;

    void move_to_top(int position);
    /// Whether no part of the plot has more levels than it can show.
    bool readable(const Design& design) const;

private:
    std::vector<int> factors_;
};

/// 1 for a part of the plot that has no factor.
int level_count(const Design& design, std::optional<int> factor);
std::vector<int> level_counts(const Design& design, std::span<const int> factors);

}  // namespace zem::anova
