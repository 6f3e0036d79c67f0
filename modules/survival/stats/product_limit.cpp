/*
 * Computes the Kaplan-Meier estimate in one pass over the sorted observations, then copies the
 * rows with a step into a list of deaths, from which the percentiles are interpolated. The curve
 * for plotting is derived later from the finished estimate, on plain or logarithmic scales. Both
 * the percentiles and the curve rely on the steps being in order of time.
 */
#include "modules/survival/stats/product_limit.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "modules/survival/life_table/stats/level.hpp"

namespace zem::survival {
namespace {

/// With this many deaths the first step cannot fall below 0.75.
constexpr std::size_t FEWEST_DEATHS_FOR_PERCENTILES = 4;

/// With n at risk, a death multiplies S by (n - 1) / n and adds 1 / (n (n - 1)) to Var(S) / S^2.
std::vector<ProductLimitRow> sur_product_limit_estimate(std::span<const Observation> sorted) {
    std::vector<ProductLimitRow> rows;
    double at_risk = static_cast<double>(sorted.size());
    double survival = 1;
    double greenwood_sum = 0;
    for (const Observation& observation : sorted) {
        ProductLimitRow row{.observation = observation};
        if (!observation.censored) {
            // Taking tied deaths singly gives the same product as taking them together: two deaths
            // among 5 give 4/5 * 3/4 = 3/5.
            survival *= (at_risk - 1) / at_risk;
            // A death with one person at risk would divide by zero. Survival is 0 from there on,
            // and adding 0 here keeps the standard error at 0 instead of NaN.
            greenwood_sum += at_risk > 1 ? 1 / (at_risk * (at_risk - 1)) : 0;
            row.step = ProductLimitStep{.time = observation.time,
                                        .survival = survival,
                                        .standard_error = survival * std::sqrt(greenwood_sum)};
        }
        rows.push_back(row);
        // Censored observations leave the risk set too, though they take no step.
        --at_risk;
    }
    return rows;
}

// Finds the first pair of consecutive deaths whose later survival is no longer above the level.
// With deaths at 1, 2, 3, 4 and 5, survival is 0.6 at 2 and 0.4 at 3, so the level 0.5 has a share
// of 0.5 and the time 2.5. Empty when the curve ends above the level, as it can when the longest
// times are censored.
std::optional<double> time_at_level(std::span<const ProductLimitStep> steps, double level) {
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const ProductLimitStep& before = steps[i - 1];
        const ProductLimitStep& after = steps[i];
        if (!is_above(after.survival, level)) {
            const double share = (before.survival - level) / (before.survival - after.survival);
            return std::lerp(before.time, after.time, share);
        }
    }
    return std::nullopt;
}

SurvivalPercentiles sur_product_limit_percentiles(std::span<const ProductLimitStep> steps) {
    // The search starts from the first death, so that step must not lie below the highest level,
    // 0.75.
    if (steps.size() < FEWEST_DEATHS_FOR_PERCENTILES) {
        return {};
    }
    return {.at_75 = time_at_level(steps, 0.75),
            .at_50 = time_at_level(steps, 0.5),
            .at_25 = time_at_level(steps, 0.25)};
}

}  // namespace

ProductLimit sur_compute_product_limit(std::span<const Observation> observations) {
    ProductLimit result{.rows = sur_product_limit_estimate(sorted_by_time(observations))};
    for (const ProductLimitRow& row : result.rows) {
        if (row.step) {
            result.steps.push_back(*row.step);
        }
    }
    result.percentiles = sur_product_limit_percentiles(result.steps);
    return result;
}

ProductLimitCurve product_limit_curve(const ProductLimit& estimate, CurveScale scale) {
    const bool log_time = scale != CurveScale::linear;
    const bool log_survival = scale == CurveScale::log_time_and_survival;
    ProductLimitCurve curve;
    // Adds a point in the scale asked for, or counts it as left out when a coordinate has no
    // logarithm.
    const auto add = [&](double time, double survival) {
        if ((log_time && time <= 0) || (log_survival && survival <= 0)) {
            ++curve.left_out;
            return;
        }
        curve.points.push_back({.x = log_time ? std::log(time) : time,
                                .y = log_survival ? std::log(survival) : survival});
    };
    // The first and last rows are read below, so an estimate without observations must stop here.
    if (estimate.rows.empty()) return curve;

    const double first_time = estimate.rows.front().observation.time;
    const double last_time = estimate.rows.back().observation.time;
    // A negative first time moves the start to the left, so that x does not run backwards.
    add(std::min(first_time, 0.0), 1);
    // The start at 0 is where every curve begins, not a point of the data.
    if (log_time && std::min(first_time, 0.0) <= 0) curve.left_out = 0;
    for (const ProductLimitStep& step : estimate.steps) {
        add(step.time, step.survival);
    }
    // The estimate holds from the last death until the last time at which anyone was seen.
    const bool followed_beyond = estimate.steps.empty() || estimate.steps.back().time < last_time;
    // Deaths at 2 and 5 with a time censored at 9 extend the curve level to 9. Without any deaths
    // it is a flat line at 1.
    if (followed_beyond)
        add(last_time, estimate.steps.empty() ? 1 : estimate.steps.back().survival);
    return curve;
}

}  // namespace zem::survival
