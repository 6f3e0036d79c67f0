#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/survival/life_table/stats/observation.hpp"

namespace zem::survival {

inline constexpr int GROUP_TABLE_INTERVALS = 10;

struct GroupInterval {
    double lower_limit;
    double entering;
    double censored;
    double dying;
    /// The proportion surviving the interval; empty when nobody enters it.
    std::optional<double> surviving;
    /// The proportion surviving to its start. After an interval that nobody entered it is unknown,
    /// unless it was 0 already.
    std::optional<double> cumulative;
};

using GroupLifeTable = std::vector<GroupInterval>;

/// A life table for each group over the same ten intervals, of which the first starts at the
/// smallest time of all groups and the last at the largest. The observations may come in any
/// order, but there must be some.
std::vector<GroupLifeTable> group_life_tables(std::span<const Observation> observations,
                                              int groups);

}  // namespace zem::survival
