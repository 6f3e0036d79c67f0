#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/survival/stats/score_statistic.hpp"

namespace zem::survival {

struct GroupScore {
    CensoringCounts counts;
    double score_sum = 0;
};

struct GroupComparison {
    std::vector<GroupScore> groups;
    std::optional<int> df;  ///< of chi-square; empty with two groups, whose statistic is Z
    std::optional<Significance> significance;  ///< empty when every score is 0
};

/// Compares two or more groups by the sums of their Gehan scores (Mantel 1967). Two groups get a
/// one-tailed Z with a continuity correction. The observations may come in any order.
GroupComparison sur_compute_group_scores(std::span<const Observation> observations, int groups);

/// The table of times and scores, from the observations in the order of the data file.
std::vector<ScoredObservation> list_group_scores(std::vector<Observation> observations);

}  // namespace zem::survival
