#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zem::survival {

/// One survival time. A weighted case gives several equal observations.
struct Observation {
    double time = 0;
    bool censored = false;         ///< false: complete, it ended in the terminal event
    int group = 0;                 ///< position of the case's code among the group codes, from 0
    std::int64_t case_number = 0;  ///< in the data file, from 1
};

/// The order of every survival analysis: by time, and at one time deaths before censored cases,
/// which are thus still at risk at those deaths.
constexpr bool precedes(const Observation& a, const Observation& b) {
    return a.time < b.time || (a.time == b.time && !a.censored && b.censored);
}

/// A copy ordered by `precedes`, in which ties keep their order.
std::vector<Observation> sorted_by_time(std::span<const Observation> observations);

/// The observations of one group, in their order.
std::vector<Observation> of_group(std::span<const Observation> observations, int group);

struct CensoringCounts {
    std::int64_t complete = 0;
    std::int64_t censored = 0;

    void add(const Observation& observation) { ++(observation.censored ? censored : complete); }
    std::int64_t total() const { return complete + censored; }

    /// Both are 0 without observations.
    double percent_complete() const;
    double percent_censored() const;

    bool operator==(const CensoringCounts&) const = default;
};

CensoringCounts count_censoring(std::span<const Observation> observations);

/// The counts of the groups 0 to `groups` - 1.
std::vector<CensoringCounts> count_by_group(std::span<const Observation> observations, int groups);

}  // namespace zem::survival
