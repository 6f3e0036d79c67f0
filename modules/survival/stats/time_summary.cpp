/*
 * Describes a set of survival times by its censoring counts, median, mean and standard deviation,
 * leaving empty what the number of observations does not allow.
 */
#include "modules/survival/stats/time_summary.hpp"

#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

#include "modules/common/stats/moments.hpp"

namespace zem::survival {

TimeSummary summarise_times(std::span<const Observation> observations) {
    TimeSummary summary{.counts = count_censoring(observations)};
    const std::size_t n = observations.size();
    // Has to come before the median, whose index n - 1 would wrap around at 0.
    if (n == 0) {
        return summary;
    }
    const std::vector<Observation> sorted = sorted_by_time(observations);
    // With 5 times both indices are 2; with 4 they are 1 and 2, and the median lies halfway
    // between.
    summary.median = std::midpoint(sorted[(n - 1) / 2].time, sorted[n / 2].time);

    Moments moments(1);
    for (const Observation& observation : sorted) {
        moments.add({&observation.time, 1});
    }
    summary.mean = moments.means()[0];
    // A single time has a median and a mean, but the divisor n - 1 would be 0.
    if (n > 1) {
        summary.standard_deviation = std::sqrt(moments.sscp()(0, 0) / static_cast<double>(n - 1));
    }
    return summary;
}

}  // namespace zem::survival
