/*
 * Orders, filters and counts survival times. Each function reads the observations through a span
 * and returns new vectors or counts, so the caller's sequence keeps its order and contents. Both
 * counting functions go through `CensoringCounts::add`, and the percentages are derived from those
 * counts on demand.
 */
#include "modules/survival/life_table/stats/observation.hpp"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace zem::survival {
namespace {

// Divides as doubles, so 3 of 8 gives 37.5. A whole of 0 is caught first, because 0 / 0 would give
// NaN.
double percent(std::int64_t part, std::int64_t whole) {
    return whole == 0 ? 0 : 100 * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

std::vector<Observation> sorted_by_time(std::span<const Observation> observations) {
    std::vector<Observation> sorted(observations.begin(), observations.end());
    std::ranges::stable_sort(sorted, precedes);
    return sorted;
}

std::vector<Observation> of_group(std::span<const Observation> observations, int group) {
    std::vector<Observation> members;
    std::ranges::copy_if(
        observations, std::back_inserter(members),
        [group](const Observation& observation) { return observation.group == group; });
    return members;
}

double CensoringCounts::percent_complete() const {
    return percent(complete, total());
}

double CensoringCounts::percent_censored() const {
    return percent(censored, total());
}

CensoringCounts count_censoring(std::span<const Observation> observations) {
    CensoringCounts counts;
    for (const Observation& observation : observations) {
        counts.add(observation);
    }
    return counts;
}

std::vector<CensoringCounts> count_by_group(std::span<const Observation> observations, int groups) {
    // Starts each group at zero, so that a group without observations still has an entry at the
    // index `Observation::group` uses.
    std::vector<CensoringCounts> counts(groups);
    for (const Observation& observation : observations) {
        assert(observation.group >= 0 && observation.group < groups);
        counts[observation.group].add(observation);
    }
    return counts;
}

}  // namespace zem::survival
