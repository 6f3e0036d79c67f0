/*
 * Gives each observation a score that depends on its time and censoring but not on its group.
 * Gehan's scores come from counts of surely shorter and surely longer observations, while the
 * other two read the hazard or survival from the table of event times. Input must already be
 * ordered by `precedes`, since ties are found as adjacent runs.
 */
#include "modules/survival/stats/scores.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>

#include "modules/survival/stats/event_times.hpp"

namespace zem::survival {
namespace {

/// Scores each observation by the last event at or before its time, and 0 if there is none.
template <typename Rule>
std::vector<ScoredObservation> score_by_last_event(std::span<const Observation> sorted, Rule rule) {
    const std::vector<EventTime> events = sur_event_time_table(sorted);
    std::vector<ScoredObservation> scored;
    for (const Observation& observation : sorted) {
        // `next` is the first event later than the observation, so the one before it is the last
        // that had happened by then. For a death that is its own event.
        const auto next = std::ranges::upper_bound(events, observation.time, {}, &EventTime::time);
        scored.push_back(
            {observation, next == events.begin() ? 0 : rule(observation, *std::prev(next))});
    }
    return scored;
}

}  // namespace

// Deaths at 1, 2 and 3 with another time censored at 2 give r1 = 1, 2, 3, 3 and r2 = 4, 3, 1, 1 in
// sorted order, and so the scores -3, -1, 2, 2.
std::vector<GehanRanks> gehan_ranks(std::span<const Observation> sorted) {
    assert(std::ranges::is_sorted(sorted, precedes));
    std::vector<GehanRanks> ranks;
    std::int64_t earlier_deaths = 0;
    for (auto first = sorted.begin(); first != sorted.end();) {
        const auto after_ties = std::upper_bound(first, sorted.end(), *first, precedes);
        const std::int64_t ties = after_ties - first;
        // Nobody surely outlives a censored observation, whose true time is unknown. For a death,
        // times censored at the same moment come after the ties and count as longer.
        const std::int64_t surely_longer = first->censored ? 0 : sorted.end() - after_ties;
        ranks.insert(ranks.end(), ties, {.r1 = earlier_deaths + 1, .r2 = surely_longer + 1});
        // Raised only after the run has its ranks, so that tied deaths do not count each other as
        // earlier.
        earlier_deaths += first->censored ? 0 : ties;
        first = after_ties;
    }
    return ranks;
}

std::vector<ScoredObservation> gehan_scores(std::span<const Observation> sorted) {
    const std::vector<GehanRanks> ranks = gehan_ranks(sorted);
    std::vector<ScoredObservation> scored;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        scored.push_back({sorted[i], static_cast<double>(ranks[i].r1 - ranks[i].r2)});
    }
    return scored;
}

// For the sample traced at `gehan_ranks`, H is 1/4, 7/12 and 19/12, and the scores are 0.75,
// 0.417, -0.583 and -0.583.
std::vector<ScoredObservation> logrank_scores(std::span<const Observation> sorted) {
    return score_by_last_event(sorted, [](const Observation& observation, const EventTime& event) {
        return (observation.censored ? 0 : 1) - event.cumulative_hazard;
    });
}

// For the same sample S falls to 0.75, 0.5 and 0, and the scores are 0.75, 0.25, -0.5 and -0.5.
std::vector<ScoredObservation> peto_scores(std::span<const Observation> sorted) {
    return score_by_last_event(sorted, [](const Observation& observation, const EventTime& event) {
        return (observation.censored ? 0 : event.survival_before) + event.survival_after - 1;
    });
}

}  // namespace zem::survival
