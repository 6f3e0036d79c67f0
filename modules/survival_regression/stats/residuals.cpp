/*
 * Turns fitted parameters into one row for each complete case, and such rows into the points of
 * graphs. The plain scatter graphs keep the order of the rows; the two probability graphs sort the
 * residuals first, because a residual's place in that order gives its other coordinate.
 */
#include "modules/survival_regression/stats/residuals.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "modules/common/stats/midranks.hpp"
#include "modules/common/stats/normal_quantile.hpp"
#include "modules/survival_regression/stats/newton.hpp"

namespace zem::regression {
namespace {

std::vector<double> ascending(Residuals residuals) {
    std::vector<double> values(residuals.size());
    std::ranges::transform(residuals, values.begin(), &Residual::residual);
    std::ranges::sort(values);
    return values;
}

}  // namespace

std::optional<std::vector<Residual>> srg_regression_residuals(RegressionModel model,
                                                              Observations cases,
                                                              std::span<const double> parameters) {
    assert(has_constant(model));
    std::vector<Residual> residuals;
    for (const Observation& observation : cases) {
        if (!observation.complete) continue;
        const double time = observation.time;
        const double eta = linear_predictor(observation, parameters);
        if (has_sigma(model)) {
            residuals.push_back({time, eta, time - eta});
        } else if (std::abs(eta) <= LARGEST_EXPONENT) {
            // Both exp(eta) and exp(-eta) are taken, so the bound is on the size of eta whatever
            // its sign. A single complete case beyond it, or an eta that is not a number, discards
            // the rows gathered so far.
            residuals.push_back({time, std::exp(eta), time * std::exp(-eta)});
        } else {
            return std::nullopt;
        }
    }
    return residuals;
}

GraphPoints observed_by_predicted(Residuals residuals) {
    GraphPoints points;
    for (const Residual& row : residuals) {
        points.push_back({row.predicted, row.observed});
    }
    return points;
}

GraphPoints residuals_by_predicted(Residuals residuals) {
    GraphPoints points;
    for (const Residual& row : residuals) {
        points.push_back({row.predicted, row.residual});
    }
    return points;
}

GraphPoints residuals_by_log_time(Residuals residuals) {
    GraphPoints points;
    for (const Residual& row : residuals) {
        if (row.observed > 0) points.push_back({std::log(row.observed), row.residual});
    }
    return points;
}

GraphPoints residuals_by_exponential_order(Residuals residuals, std::int64_t valid_cases) {
    assert(valid_cases >= std::ssize(residuals));
    GraphPoints points;
    double expected = 0;
    for (const double residual : ascending(residuals)) {
        // `points` holds the residuals already placed, so the divisor falls from n by one each
        // time: with n = 5 the first three are expected at 0.2, 0.45 and 0.783. The assertion
        // keeps the divisor at 1 or more.
        expected += 1 / static_cast<double>(valid_cases - std::ssize(points));
        points.push_back({expected, residual});
    }
    return points;
}

GraphPoints residuals_by_normal_quantile(Residuals residuals) {
    const std::vector<double> sorted = ascending(residuals);
    const std::vector<double> ranks = midranks(sorted);
    const auto count = static_cast<double>(sorted.size());
    GraphPoints points;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        // The share stays strictly between 0 and 1, where the quantile is finite. Four residuals
        // with the middle two equal have ranks 1, 2.5, 2.5 and 4, hence shares 2/13, 1/2, 1/2 and
        // 11/13.
        const double share = (3 * ranks[k] - 1) / (3 * count + 1);
        points.push_back({srg_normal_quantile(share).value(), sorted[k]});
    }
    return points;
}

}  // namespace zem::regression
