#pragma once

#include <optional>
#include <span>

#include "modules/survival/life_table/stats/observation.hpp"

namespace zem::survival {

/// Plain descriptive statistics, in which a censored time counts like any other.
struct TimeSummary {
    CensoringCounts counts;
    std::optional<double> median;
    std::optional<double> mean;
    std::optional<double> standard_deviation;  ///< with the divisor n - 1
};

/// Of observations in any order; `of_group` picks out a group.
TimeSummary summarise_times(std::span<const Observation> observations);

}  // namespace zem::survival
