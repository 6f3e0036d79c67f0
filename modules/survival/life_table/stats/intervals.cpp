#include "modules/survival/life_table/stats/intervals.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace zem::survival {
namespace {

constexpr int FEWEST_STEPS = 4;
constexpr int MOST_STEPS = 29;

/// Decimal times are stored inexactly, and in most files in single precision: 0.7 read from a file
/// is less than 7 * 0.1. A time that is short of a limit by no more than that error is on it.
constexpr double STORAGE_ERROR = std::numeric_limits<float>::epsilon();

/// Bounds that allowance, as a share of the width, where narrow intervals lie far from 0.
constexpr double LARGEST_ALLOWANCE = 1e-4;

}  // namespace

int IntervalGrid::interval_of(double time) const {
    assert(count > 0);
    if (width == 0) return count - 1;
    const double allowance = std::min(STORAGE_ERROR * std::abs(time), LARGEST_ALLOWANCE * width);
    const double steps = std::floor((time - first + allowance) / width);
    return static_cast<int>(std::clamp(steps, 0.0, count - 1.0));
}

IntervalGrid grid_of_count(double first, double last, int count) {
    return {.first = first, .width = count > 1 ? (last - first) / (count - 1) : 0, .count = count};
}

std::optional<IntervalGrid> grid_of_width(double largest_time, double width) {
    if (!(width > 0)) {
        return std::nullopt;
    }
    const double steps = std::round(largest_time * (1 + STORAGE_ERROR) / width);
    if (!(steps >= FEWEST_STEPS && steps <= MOST_STEPS)) {
        return std::nullopt;
    }
    return IntervalGrid{.first = 0, .width = width, .count = static_cast<int>(steps) + 1};
}

double largest_time(std::span<const Observation> observations) {
    return observations.empty() ? 0 : std::ranges::max(observations, {}, &Observation::time).time;
}

std::vector<IntervalCounts> tabulate(std::span<const Observation> observations,
                                     const IntervalGrid& grid) {
    std::vector<IntervalCounts> intervals;
    for (int i = 0; i < grid.count; ++i) {
        intervals.push_back({.lower_limit = grid.lower_limit(i)});
    }
    for (const Observation& observation : observations) {
        IntervalCounts& interval = intervals[grid.interval_of(observation.time)];
        ++(observation.censored ? interval.withdrawn : interval.dying);
    }
    return intervals;
}

}  // namespace zem::survival
