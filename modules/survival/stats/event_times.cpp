/*
 * Walks the ordered observations one run of ties at a time and turns each run of deaths into a row
 * with its risk set, its hazard and the running survival and cumulative hazard. Runs of censored
 * times add no row and only shrink the risk set of later deaths.
 */
#include "modules/survival/stats/event_times.hpp"

#include <algorithm>
#include <cassert>

namespace zem::survival {

std::vector<EventTime> sur_event_time_table(std::span<const Observation> sorted) {
    assert(std::ranges::is_sorted(sorted, precedes));
    std::vector<EventTime> events;
    double cumulative_hazard = 0;
    double survival = 1;
    for (auto first = sorted.begin(); first != sorted.end();) {
        const auto after_ties = std::upper_bound(first, sorted.end(), *first, precedes);
        if (!first->censored) {
            // Deaths sort ahead of times censored at the same moment, so everything from `first`
            // on is still at risk.
            const std::int64_t at_risk = sorted.end() - first;
            const std::int64_t failures = after_ties - first;
            // Deaths at 1, 2 and 2 with 3 censored give hazards 1/4 and 2/3, and survival falls
            // from 1 to 0.75 to 0.25.
            const double hazard = static_cast<double>(failures) / static_cast<double>(at_risk);
            cumulative_hazard += hazard;
            events.push_back({.time = first->time,
                              .at_risk = at_risk,
                              .failures = failures,
                              .hazard = hazard,
                              .cumulative_hazard = cumulative_hazard,
                              .survival_before = survival,
                              .survival_after = survival * (1 - hazard)});
            survival = events.back().survival_after;
        }
        first = after_ties;
    }
    return events;
}

}  // namespace zem::survival
