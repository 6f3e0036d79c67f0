/*
 * Puts a two-group sample into the tie order that the score tables list, and counts censoring by
 * group. That order depends on the order of the input, so the constructor first brings the input
 * into a fixed one.
 */
#include "modules/survival/stats/pooled_sample.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zem::survival {

void sur_sort_pooled_sample(std::span<Observation> observations) {
    for (std::size_t unsorted = observations.size(); unsorted > 1; --unsorted) {
        Observation latest = observations[unsorted - 1];
        // Each pass carries the latest observation found so far and drops the earlier one in its
        // place: 3, 1, 2 becomes 2, 1, 3 after one pass. Ties are not exchanged.
        for (Observation& other : observations.first(unsorted - 1)) {
            if (precedes(latest, other)) {
                std::swap(latest, other);
            }
        }
        observations[unsorted - 1] = latest;
    }
}

PooledSample::PooledSample(std::vector<Observation> observations)
    : observations_(std::move(observations)), counts_(count_by_group(observations_, 2)) {
    // Without this step the listing of ties would depend on the order in which the caller supplied
    // the observations.
    std::ranges::stable_sort(observations_, {}, [](const Observation& observation) {
        return std::pair(observation.group, observation.censored);
    });
    sur_sort_pooled_sample(observations_);
}

}  // namespace zem::survival
