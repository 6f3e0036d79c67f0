#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "modules/survival/life_table/stats/intervals.hpp"

namespace zem::survival {

/// An interval and its counts.
struct LifeTableInterval {
    double lower_limit;
    std::optional<double> width;  ///< empty for the last interval, which is open
    std::optional<double> midpoint;
    double entering;
    double withdrawn;
    double dying;
};

struct IntervalProportions {
    double exposed;           ///< n' = entering - withdrawn / 2
    double dying;             ///< q = dying / n', corrected where that is 1 or, on request, 0
    double surviving;         ///< p = 1 - q
    double cumulative;        ///< P, the proportion surviving to the start of the interval
    double cumulative_error;  ///< Greenwood's standard error of P
};

/// Rates at the midpoint of an interval of width b.
struct IntervalRates {
    double density;  ///< P q / b
    double density_error;
    double hazard;  ///< 2 q / (b (1 + p))
    double hazard_variance;
    double hazard_error;
};

/// The median remaining lifetime of those who enter an interval.
struct MedianLifetime {
    double time;
    bool beyond_table;  ///< `time` only reaches to the end of the table, and its error is 0
    std::optional<double> standard_error;
};

/// The actuarial life table (Gehan 1969). Element i of each column belongs to interval i, but the
/// columns differ in length: with K closed intervals that somebody enters, there are K rates and
/// medians, and K + 1 proportions.
struct LifeTable {
    std::vector<LifeTableInterval> intervals;
    std::vector<IntervalProportions> proportions;
    std::vector<IntervalRates> rates;
    std::vector<MedianLifetime> medians;
    double log_likelihood = 0;
};

enum class LifeTableError {
    no_intervals,      ///< nobody enters, no interval is closed, or two lower limits are equal
    too_many_leaving,  ///< more are withdrawn and die in an interval than enter it
};

/// What an interval without deaths counts as. Without the correction no model can be fitted to it.
enum class EmptyIntervals { no_deaths, half_a_death };

/// The life table of `entering` cases. The intervals may come in any order.
std::variant<LifeTable, LifeTableError> sur_compute_life_table(std::vector<IntervalCounts> counts,
                                                               double entering,
                                                               EmptyIntervals empty_intervals);

/// Half a case as a proportion of those exposed; never more than 1/2.
double half_a_case(double exposed);

/// d ln(1 - p) + (n' - d) ln p: what an interval adds to the log-likelihood when each case
/// survives it with probability p.
double interval_log_likelihood(double dying, double exposed, double surviving);

}  // namespace zem::survival
