#include "modules/survival_regression/stats/cox_curve.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "modules/common/algebra/matrix.hpp"
#include "modules/survival_regression/stats/newton.hpp"

namespace zem::regression {
namespace {

std::vector<Observation> in_order_of_leaving(Observations cases) {
    std::vector<Observation> sorted(cases.begin(), cases.end());
    std::ranges::sort(sorted, {}, [](const Observation& observation) {
        return std::pair(observation.time, !observation.complete);
    });
    return sorted;
}

/// Element i is the sum of exp(x'b) from case i on. Summed from the end, since taking cases off a
/// grand total would leave the last risk sets to rounding.
std::vector<double> risk_totals(Observations sorted, std::span<const double> beta) {
    std::vector<double> totals(sorted.size());
    double total = 0;
    for (std::size_t i = sorted.size(); i-- > 0;) {
        total += std::exp(slope_term(sorted[i], beta));
        totals[i] = total;
    }
    return totals;
}

}  // namespace

std::optional<GraphPoints> srg_cox_survival_curve(Observations cases, std::span<const double> beta,
                                                  std::span<const double> z) {
    // Both sides are taken about the means of the cases, where exp(x'b) stays within range for
    // predictors far from 0; R then holds exp(x'b) and each death counts exp(z'b) times.
    const std::vector<double> means = predictor_means(cases);
    std::vector<double> z_about_means(z.begin(), z.end());
    std::ranges::transform(z_about_means, means, z_about_means.begin(), std::minus{});
    const double eta = dot(z_about_means, beta);
    if (!(eta <= LARGEST_EXPONENT)) return std::nullopt;
    const double relative_risk = std::exp(eta);
    const std::vector<Observation> sorted = in_order_of_leaving(taken_about(cases, means));
    const std::vector<double> at_risk = risk_totals(sorted, beta);

    GraphPoints curve;
    double hazard = 0;
    int deaths = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].complete) ++deaths;
        const bool tied_death_follows =
            i + 1 < sorted.size() && sorted[i + 1].complete && sorted[i + 1].time == sorted[i].time;
        if (deaths > 0 && !tied_death_follows) {
            hazard += deaths * relative_risk / at_risk[i + 1 - deaths];
            deaths = 0;
        }
        curve.push_back({sorted[i].time, std::exp(-hazard)});
    }
    return curve;
}

}  // namespace zem::regression
