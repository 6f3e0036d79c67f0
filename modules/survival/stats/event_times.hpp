#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "modules/survival/life_table/stats/observation.hpp"

namespace zem::survival {

/// A time at which somebody dies.
struct EventTime {
    double time;
    std::int64_t at_risk;      ///< R: all whose time is not less
    std::int64_t failures;     ///< M
    double hazard;             ///< M / R
    double cumulative_hazard;  ///< Nelson and Aalen's, this time included
    double survival_before;    ///< Kaplan and Meier's
    double survival_after;
};

/// The distinct times of death among observations ordered by `precedes`.
std::vector<EventTime> sur_event_time_table(std::span<const Observation> sorted);

}  // namespace zem::survival
