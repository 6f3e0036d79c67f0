/*
 * Scores the pooled observations once by Gehan's method, sums the scores by group and then picks
 * the test by the number of groups: a corrected normal test for two, a chi-square test for more. A
 * separate function lists the scores for display, with ties in the order of the exchange sort.
 * That order changes no score, because tied observations share theirs.
 */
#include "modules/survival/stats/several_groups.hpp"

#include <cassert>
#include <cmath>

#include "framework/data/math/probability.hpp"
#include "modules/survival/stats/pooled_sample.hpp"

namespace zem::survival {
namespace {

/// With little censoring the sum of scores moves in steps of 2, otherwise in steps of 1.
double continuity_correction(const CensoringCounts& counts) {
    // The correction is half a step: 1 below 20 percent censored and 0.5 from there on.
    constexpr double LITTLE_CENSORING_PERCENT = 20;
    return counts.percent_censored() < LITTLE_CENSORING_PERCENT ? 1 : 0.5;
}

std::optional<Significance> sur_two_group_score_test(std::span<const ScoredObservation> scored,
                                                     const CensoringCounts& counts) {
    const ScoreStatistic scores = sur_score_statistic(scored);
    const double sum = scores.first_group_sum;
    // Moves the sum towards 0, so -8 becomes -7 under a correction of 1. Gehan scores are whole
    // numbers, so a sum other than 0 is at least 1 in size and the correction cannot change its
    // sign. A sum of 0 has no side to be moved from and stays.
    const double corrected = sum == 0 ? 0 : sum - std::copysign(continuity_correction(counts), sum);
    return normal_test(corrected, scores.variance);
}

/// (N - 1) times the share of the scores' sum of squares that lies between the groups.
std::optional<Significance> sur_group_chi_square_test(std::span<const ScoredObservation> scored,
                                                      std::span<const GroupScore> groups, int df) {
    double total = 0;
    for (const ScoredObservation& row : scored) {
        total += row.score * row.score;
    }
    // Every score is 0, for instance when all deaths are tied, and there is nothing to divide by.
    // An empty sample also ends here, before `scored.size() - 1` could wrap around.
    if (total == 0) {
        return std::nullopt;
    }
    double between = 0;
    for (const GroupScore& group : groups) {
        // A group without observations adds nothing and would divide by zero.
        if (const auto size = static_cast<double>(group.counts.total()); size > 0) {
            between += group.score_sum * group.score_sum / size;
        }
    }
    // Scores -3 | -1, 1 | 3 in three groups give between = 9 + 0 + 9 = 18 and total = 20, so
    // chi-square is 3 * 18 / 20 = 2.7 with 2 degrees of freedom.
    const double chi_square = static_cast<double>(scored.size() - 1) * between / total;
    return Significance{.statistic = chi_square, .p = dat_chi_square_p(chi_square, df)};
}

}  // namespace

GroupComparison sur_compute_group_scores(std::span<const Observation> observations, int groups) {
    assert(groups >= 2);
    const std::vector<ScoredObservation> scored = gehan_scores(sorted_by_time(observations));

    GroupComparison result{.groups = std::vector<GroupScore>(groups)};
    for (const auto& [observation, score] : scored) {
        // The group number is used as an index, so it must run from 0 to groups - 1.
        assert(observation.group >= 0 && observation.group < groups);
        GroupScore& group = result.groups[observation.group];
        group.counts.add(observation);
        group.score_sum += score;
    }
    if (groups == 2) {
        result.significance = sur_two_group_score_test(scored, count_censoring(observations));
    } else {
        result.df = groups - 1;
        result.significance = sur_group_chi_square_test(scored, result.groups, *result.df);
    }
    return result;
}

// Takes the observations by value because the sort rearranges them in place.
std::vector<ScoredObservation> list_group_scores(std::vector<Observation> observations) {
    sur_sort_pooled_sample(observations);
    return gehan_scores(observations);
}

}  // namespace zem::survival
