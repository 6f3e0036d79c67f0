#pragma once

#include <optional>
#include <span>

#include "modules/survival/stats/scores.hpp"

namespace zem::survival {

/// A test statistic and its p-level.
struct Significance {
    double statistic;
    double p;
};

/// A standard normal statistic with its one-tailed p-level, the area beyond |z|.
Significance one_tailed(double z);

/// The one-tailed test of a sum that is expected to be 0. Empty when it has no variance.
std::optional<Significance> normal_test(double sum, double variance);

/// The first group's sum of scores against all ways of dealing the scores out to two groups.
struct ScoreStatistic {
    double first_group_sum = 0;  ///< WW
    double sum_of_squares = 0;   ///< of all N scores
    double variance = 0;         ///< of WW: sum_of_squares n1 n2 / (N (N - 1))
    std::optional<Significance> significance;
};

ScoreStatistic sur_score_statistic(std::span<const ScoredObservation> scored);

}  // namespace zem::survival
