#pragma once

#include <span>
#include <vector>

#include "modules/survival/life_table/stats/observation.hpp"

namespace zem::survival {

/// Sorts by `precedes` and leaves ties in the order in which the tables of scores list them, that
/// of an exchange sort. No figure depends on it, and the time is quadratic: where no such table is
/// wanted, use `sorted_by_time`.
void sur_sort_pooled_sample(std::span<Observation> observations);

/// The observations of the groups 0 and 1 in the order that the two-sample tests need.
class PooledSample {
public:
    explicit PooledSample(std::vector<Observation> observations);

    std::span<const Observation> observations() const { return observations_; }
    const CensoringCounts& first_group() const { return counts_[0]; }
    const CensoringCounts& second_group() const { return counts_[1]; }

private:
    std::vector<Observation> observations_;
    std::vector<CensoringCounts> counts_;
};

}  // namespace zem::survival
