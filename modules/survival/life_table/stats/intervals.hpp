#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/survival/life_table/stats/observation.hpp"

namespace zem::survival {

/// What happened from one lower limit up to the next. A table of counts may hold fractions.
struct IntervalCounts {
    double lower_limit = 0;
    double withdrawn = 0;
    double dying = 0;

    bool operator==(const IntervalCounts&) const = default;
};

/// `count` intervals of one width. The last one is open.
struct IntervalGrid {
    double first = 0;
    double width = 0;
    int count = 0;

    double lower_limit(int interval) const { return first + interval * width; }

    /// The interval of a time from `first` on. A time on a limit belongs to the upper interval,
    /// and so to the last one when the width is 0.
    int interval_of(double time) const;
};

/// `count` intervals, of which the first starts at `first` and the last at `last`.
/// The width is 0 when there is only one.
IntervalGrid grid_of_count(double first, double last, int count);

/// Intervals of the given width from 0, the last one starting at the multiple that is nearest to
/// the largest time. Empty unless that makes 5 to 30 intervals.
std::optional<IntervalGrid> grid_of_width(double largest_time, double width);

/// 0 without observations.
double largest_time(std::span<const Observation> observations);

/// Counts the observations, in any order, into the intervals.
std::vector<IntervalCounts> tabulate(std::span<const Observation> observations,
                                     const IntervalGrid& grid);

}  // namespace zem::survival
