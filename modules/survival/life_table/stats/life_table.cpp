/*
 * Builds a life table from the counts of each interval: first widths and numbers entering, then
 * proportions, rates and the log-likelihood, and last the median remaining lifetimes. The order
 * matters, since the checks on the intervals protect the divisions in the columns, and the medians
 * read the finished columns. An accepted table has at least one rate, and one row of proportions
 * more than it has rates. The two functions at the end are also used for the fitted models, so
 * both likelihoods are computed in the same way.
 */
#include "modules/survival/life_table/stats/life_table.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "modules/survival/life_table/stats/level.hpp"

namespace zem::survival {
namespace {

std::vector<LifeTableInterval> sur_interval_widths(std::span<const IntervalCounts> counts,
                                                   double entering) {
    std::vector<LifeTableInterval> intervals;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        LifeTableInterval interval{.lower_limit = counts[i].lower_limit,
                                   .entering = entering,
                                   .withdrawn = counts[i].withdrawn,
                                   .dying = counts[i].dying};
        // The last interval is open and keeps an empty width and midpoint, which later stops the
        // rates there.
        if (i + 1 < counts.size()) {
            interval.width = counts[i + 1].lower_limit - interval.lower_limit;
            interval.midpoint = interval.lower_limit + *interval.width / 2;
        }
        intervals.push_back(interval);
        // With 100 entering, 4 withdrawn and 6 dying, 90 enter the next interval. The figure can
        // fall below 0 here; loses_too_many finds the interval that caused it.
        entering -= interval.withdrawn + interval.dying;
    }
    return intervals;
}

bool has_no_width(const LifeTableInterval& interval) {
    // An empty width does not equal 0.0, so the open last interval passes. Two equal lower limits
    // are what this finds.
    return interval.width == 0.0;
}

bool loses_too_many(const LifeTableInterval& interval) {
    return interval.withdrawn + interval.dying > interval.entering;
}

bool has_rates(const LifeTableInterval& interval) {
    // Asks whether there is a width, not whether it differs from 0; zero widths have been rejected
    // by then.
    return interval.width && interval.entering > 0;
}

/// Half a case keeps q away from 1, and on request from 0, so that logarithms stay finite.
double proportion_dying(double dying, double exposed, EmptyIntervals empty_intervals) {
    if (exposed == 0) {
        return 0;
    }
    // If all 10 exposed die, q is 1 - 0.5 / 10 = 0.95 and p stays above 0, which the running
    // product and the Greenwood sum rely on.
    if (dying >= exposed) {
        return 1 - half_a_case(exposed);
    }
    if (dying == 0 && empty_intervals == EmptyIntervals::half_a_death) {
        return half_a_case(exposed);
    }
    return dying / exposed;
}

/// `greenwood_sum` is the sum of q / (n' p) over the earlier intervals.
IntervalRates interval_rates(const IntervalProportions& row, double width, double greenwood_sum) {
    // Returns early because the number of deaths below would be 0 and is a divisor.
    if (row.dying == 0) {
        return {};
    }
    const double deaths = row.exposed * row.dying;
    const double density = row.cumulative * row.dying / width;
    // Relates the deaths to the average number alive during the interval: q = 0.2, p = 0.8 and a
    // width of 5 give 0.4 / 9, about 0.044.
    const double hazard = 2 * row.dying / (width * (1 + row.surviving));
    const double half_step = hazard * width / 2;
    const double hazard_variance = hazard * hazard * (1 - half_step * half_step) / deaths;
    return {.density = density,
            .density_error = density * std::sqrt(greenwood_sum + row.surviving / deaths),
            .hazard = hazard,
            .hazard_variance = hazard_variance,
            .hazard_error = std::sqrt(hazard_variance)};
}

/// Fills the proportions, the rates and the log-likelihood.
void sur_life_table_columns(LifeTable& table, EmptyIntervals empty_intervals) {
    double cumulative = 1;
    double greenwood_sum = 0;
    for (const LifeTableInterval& interval : table.intervals) {
        // Those who withdraw count as exposed for half the interval: 100 entering with 10
        // withdrawn makes 95.
        const double exposed = interval.entering - interval.withdrawn / 2;
        const double q = proportion_dying(interval.dying, exposed, empty_intervals);
        const double p = 1 - q;
        table.proportions.push_back({.exposed = exposed,
                                     .dying = q,
                                     .surviving = p,
                                     .cumulative = cumulative,
                                     .cumulative_error = cumulative * std::sqrt(greenwood_sum)});
        // Comes after the row of proportions is stored, so the curve has a value at the lower
        // limit where the rates end. The table stops here, at the open interval or once nobody is
        // left.
        if (!has_rates(interval)) {
            return;
        }
        table.rates.push_back(
            interval_rates(table.proportions.back(), *interval.width, greenwood_sum));
        table.log_likelihood += interval_log_likelihood(interval.dying, exposed, p);
        // Updated last, because the row and its rates describe the curve as it stands at the lower
        // limit, before this interval's deaths.
        cumulative *= p;
        greenwood_sum += q / (exposed * p);
    }
}

/// Interpolates within the interval in which the curve reaches half its height at `start`: the
/// median is the first time at which the curve is at or below that half.
MedianLifetime median_lifetime(const LifeTable& table, std::size_t start) {
    const IntervalProportions& entry = table.proportions[start];
    const double origin = table.intervals[start].lower_limit;
    const double half = entry.cumulative / 2;
    const std::size_t end = table.rates.size();
    // The curve never comes down to half, so the time up to the last limit is reported as a lower
    // bound.
    if (is_above(table.proportions[end].cumulative, half)) {
        return {.time = table.intervals[end].lower_limit - origin,
                .beyond_table = true,
                .standard_error = 0.0};
    }

    std::size_t k = start;
    // For a curve of 1, 0.8, 0.6 and 0.3 at 0, 5, 10 and 15, k stops at 2. The density there is
    // 0.06, so the median is 10 + (0.6 - 0.5) / 0.06, about 11.7.
    while (k + 1 < end && is_above(table.proportions[k + 1].cumulative, half)) {
        ++k;
    }
    MedianLifetime median{.time = table.intervals[k].lower_limit - origin, .beyond_table = false};
    if (const double density = table.rates[k].density; density > 0) {
        median.time += (table.proportions[k].cumulative - half) / density;
        median.standard_error = half / (density * std::sqrt(entry.exposed));
    }
    return median;
}

}  // namespace

std::variant<LifeTable, LifeTableError> sur_compute_life_table(std::vector<IntervalCounts> counts,
                                                               double entering,
                                                               EmptyIntervals empty_intervals) {
    // Widths are differences between neighbours, so the counts must be in ascending order; callers
    // may pass them in any.
    std::ranges::stable_sort(counts, {}, &IntervalCounts::lower_limit);

    LifeTable table{.intervals = sur_interval_widths(counts, entering)};
    if (entering <= 0 || counts.size() < 2 || std::ranges::any_of(table.intervals, has_no_width)) {
        return LifeTableError::no_intervals;
    }
    if (std::ranges::any_of(table.intervals, loses_too_many)) {
        return LifeTableError::too_many_leaving;
    }
    sur_life_table_columns(table, empty_intervals);
    for (std::size_t i = 0; i < table.rates.size(); ++i) {
        table.medians.push_back(median_lifetime(table, i));
    }
    return table;
}

double half_a_case(double exposed) {
    // The floor of 1 limits the result to 0.5 when fewer than one case is exposed, as can happen
    // with fractional counts. Twenty exposed give 0.025.
    return 0.5 / std::max(exposed, 1.0);
}

double interval_log_likelihood(double dying, double exposed, double surviving) {
    // Without the two guards, a count of 0 times the logarithm of 0 would be NaN and spoil the
    // whole sum. With 10 exposed, 2 dying and p = 0.8 the result is 2 ln 0.2 + 8 ln 0.8, about
    // -5.0.
    const double of_deaths = surviving < 1 ? dying * std::log1p(-surviving) : 0;
    const double of_survivors = surviving > 0 ? (exposed - dying) * std::log(surviving) : 0;
    return of_deaths + of_survivors;
}

}  // namespace zem::survival
