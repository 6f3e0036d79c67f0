#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "modules/survival/life_table/stats/observation.hpp"

// The scores of the rank tests. Each function takes observations ordered by `precedes` and gives
// one element for each, in that order. The scores of a sample add up to 0.

namespace zem::survival {

/// Mantel's (1967) two counts, whose difference is Gehan's score.
struct GehanRanks {
    std::int64_t r1;  ///< 1 + the observations that are surely shorter
    std::int64_t r2;  ///< 1 + the observations that are surely longer

    bool operator==(const GehanRanks&) const = default;
};

struct ScoredObservation {
    Observation observation;
    double score;
};

std::vector<GehanRanks> gehan_ranks(std::span<const Observation> sorted);

/// R1 - R2: long survival scores high.
std::vector<ScoredObservation> gehan_scores(std::span<const Observation> sorted);

/// 1 - H(t) for a death and -H(t) for a censored time, with H the cumulative hazard:
/// long survival scores low.
std::vector<ScoredObservation> logrank_scores(std::span<const Observation> sorted);

/// S(t-) + S(t) - 1 for a death and S(t) - 1 for a censored time (Peto and Peto 1972):
/// long survival scores low.
std::vector<ScoredObservation> peto_scores(std::span<const Observation> sorted);

}  // namespace zem::survival
