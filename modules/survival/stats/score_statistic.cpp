/*
 * Reduces a list of scores to the first group's sum, its variance over all ways of dealing out the
 * scores, and a normal test of the sum. The variance formula holds only for scores that add up to
 * 0.
 */
#include "modules/survival/stats/score_statistic.hpp"

#include <cmath>

#include "framework/data/math/probability.hpp"

namespace zem::survival {

Significance one_tailed(double z) {
    return {.statistic = z, .p = dat_normal_tail(std::abs(z), Tail::upper)};
}

std::optional<Significance> normal_test(double sum, double variance) {
    // A sum without variance cannot be standardised. This covers identical scores of 0 and a
    // sample in which one group is empty.
    if (variance <= 0) {
        return std::nullopt;
    }
    return one_tailed(sum / std::sqrt(variance));
}

ScoreStatistic sur_score_statistic(std::span<const ScoredObservation> scored) {
    ScoreStatistic result;
    double in_first_group = 0;
    for (const auto& [observation, score] : scored) {
        result.sum_of_squares += score * score;
        if (observation.group == 0) {
            result.first_group_sum += score;
            ++in_first_group;
        }
    }
    if (const auto n = static_cast<double>(scored.size()); n > 1) {
        // Scores -3, -1, 1 and 3 in two groups of 2 give 20 * 2 * 2 / (4 * 3) = 6.67. If the first
        // group holds 1 and 3, z is 4 / 2.58 = 1.55.
        result.variance =
            result.sum_of_squares * in_first_group * (n - in_first_group) / (n * (n - 1));
    }
    result.significance = normal_test(result.first_group_sum, result.variance);
    return result;
}

}  // namespace zem::survival
