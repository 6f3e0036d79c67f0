/*
 * Runs the two-sample tests on a pooled sample that is already sorted and counted. Three of them
 * differ only in their scores and share one statistic, Cox's F compares total time per death, and
 * the Cox-Mantel test follows the second group's share of the risk set from death to death. The
 * sign that means longer survival in the first group is not the same for all of them.
 */
#include "modules/survival/stats/two_samples.hpp"

#include <array>
#include <utility>

#include "framework/data/math/probability.hpp"

namespace zem::survival {
namespace {

constexpr double SMALLEST_DIVISOR = 3e-30;

ScoreTest score_test(std::vector<ScoredObservation> rows) {
    // Computed before the rows are moved into the result.
    const ScoreStatistic statistic = sur_score_statistic(rows);
    return {.rows = std::move(rows), .statistic = statistic};
}

std::array<double, 2> total_times(const PooledSample& sample) {
    std::array<double, 2> totals{};
    for (const Observation& observation : sample.observations()) {
        totals[observation.group] += observation.time;
    }
    return totals;
}

}  // namespace

// The scores and the ranks come from the same ordered observations, so element i of both belongs
// to the same one.
GehanTest sur_gehan_test(const PooledSample& sample) {
    ScoreTest test = score_test(gehan_scores(sample.observations()));
    return {.rows = std::move(test.rows),
            .ranks = gehan_ranks(sample.observations()),
            .statistic = test.statistic};
}

ScoreTest sur_logrank_test(const PooledSample& sample) {
    return score_test(logrank_scores(sample.observations()));
}

ScoreTest sur_peto_test(const PooledSample& sample) {
    const auto observations = sample.observations();
    const bool any_censored = count_censoring(observations).censored > 0;
    // Without censoring Peto's score is Gehan's divided by -N, so this choice turns the sign of z
    // and leaves its size alone.
    return score_test(any_censored ? peto_scores(observations) : gehan_scores(observations));
}

std::optional<CoxFTest> sur_cox_f_test(const PooledSample& sample) {
    const std::int64_t first_deaths = sample.first_group().complete;
    const std::int64_t second_deaths = sample.second_group().complete;
    // Both means have the deaths as their divisor.
    if (first_deaths == 0 || second_deaths == 0) {
        return std::nullopt;
    }
    const auto [first_total, second_total] = total_times(sample);
    const double first_mean = first_total / static_cast<double>(first_deaths);
    const double second_mean = second_total / static_cast<double>(second_deaths);
    // A second mean this small counts as 0 and cannot serve as the divisor of F.
    if (second_mean < SMALLEST_DIVISOR) {
        return std::nullopt;
    }

    CoxFTest test{.first_mean = first_mean,
                  .second_mean = second_mean,
                  .f = first_mean / second_mean,
                  .df1 = 2 * first_deaths,
                  .df2 = 2 * second_deaths,
                  .events = sur_event_time_table(sample.observations())};
    // Puts the larger mean on top and lets the degrees of freedom follow it: means 4 and 10 with 3
    // and 5 deaths turn F = 0.4 with 6 and 10 into 2.5 with 10 and 6. The stored means keep their
    // group order. An F of 0 has no reciprocal and stays.
    if (test.f > 0 && test.f < 1) {
        test.f = 1 / test.f;
        std::swap(test.df1, test.df2);
    }
    test.p =
        dat_f_probability(test.f, static_cast<double>(test.df1), static_cast<double>(test.df2));
    return test;
}

// Starts U at the second group's observed deaths and takes off the number expected at each time of
// death. With 5 at risk, 2 of them in the second group, and 2 deaths, U falls by 2 * 0.4 = 0.8 and
// the information grows by 2 * 3 / 4 * 0.4 * 0.6 = 0.36.
CoxMantelTest sur_cox_mantel_test(const PooledSample& sample) {
    CoxMantelTest test{.u = static_cast<double>(sample.second_group().complete)};
    std::int64_t second_at_risk = sample.second_group().total();
    auto next = sample.observations().begin();
    for (const EventTime& event : sur_event_time_table(sample.observations())) {
        // Drops only times before the event, so those tied with it remain at risk. The loop needs
        // no check for the end, because the event's own observation stops it.
        for (; next->time < event.time; ++next) {
            second_at_risk -= next->group == 1 ? 1 : 0;
        }
        const auto r = static_cast<double>(event.at_risk);
        const auto m = static_cast<double>(event.failures);
        const double share = static_cast<double>(second_at_risk) / r;
        test.rows.push_back({.at_risk = second_at_risk, .proportion = share});
        test.u -= m * share;
        // With one person at risk the share is 0 or 1, which adds no variance, and r - 1 would be
        // 0.
        if (r > 1) {
            test.information += m * (r - m) / (r - 1) * share * (1 - share);
        }
    }
    test.significance = normal_test(test.u, test.information);
    return test;
}

}  // namespace zem::survival
