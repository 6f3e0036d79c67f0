#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "modules/survival/stats/event_times.hpp"
#include "modules/survival/stats/pooled_sample.hpp"
#include "modules/survival/stats/score_statistic.hpp"

namespace zem::survival {

/// A test by scores, with the score of every observation.
struct ScoreTest {
    std::vector<ScoredObservation> rows;
    ScoreStatistic statistic;
};

struct GehanTest {
    std::vector<ScoredObservation> rows;
    std::vector<GehanRanks> ranks;  ///< one for each row
    ScoreStatistic statistic;
};

/// Gehan's generalized Wilcoxon test: positive when the first group survives longer.
GehanTest sur_gehan_test(const PooledSample& sample);

/// The log-rank test in its score form, with the permutation variance: negative when the first
/// group survives longer.
ScoreTest sur_logrank_test(const PooledSample& sample);

/// Peto and Peto's generalized Wilcoxon test: negative when the first group survives longer.
/// Without censored observations it is Gehan's test, with Gehan's scores and sign.
ScoreTest sur_peto_test(const PooledSample& sample);

struct CoxFTest {
    double first_mean;   ///< T1: the group's total time per death
    double second_mean;  ///< T2
    double f;            ///< the larger mean over the smaller one; 0 when T1 is 0
    std::int64_t df1;    ///< twice the deaths of the numerator's group
    std::int64_t df2;
    std::optional<double> p;
    std::vector<EventTime> events;
};

/// Cox's F-test of two exponential means. Empty when T2 is 0 or a group has no deaths.
std::optional<CoxFTest> sur_cox_f_test(const PooledSample& sample);

/// The second group's part of the risk set at a time of death.
struct RiskShare {
    std::int64_t at_risk;
    double proportion;
};

struct CoxMantelTest {
    std::vector<RiskShare> rows;
    double u = 0;            ///< the second group's deaths, observed minus expected
    double information = 0;  ///< I, the hypergeometric variance of U
    std::optional<Significance> significance;
};

/// The Cox-Mantel test: positive when the first group survives longer.
CoxMantelTest sur_cox_mantel_test(const PooledSample& sample);

}  // namespace zem::survival
