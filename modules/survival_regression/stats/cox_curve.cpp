#include "modules/survival_regression/stats/cox_curve.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "modules/common/algebra/matrix.hpp"

namespace zem::regression {
namespace {

/// exp(-H) underflows to 0 once ln H passes about 6.6, and exp(ln H) would overflow far beyond.
constexpr double LARGEST_LOG_HAZARD = 7;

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

GraphPoints srg_cox_survival_curve(Observations cases, std::span<const double> beta,
                                   std::span<const double> z) {
    // Both sides are taken about the means of the cases, where exp(x'b) stays within range for
    // predictors far from 0. With eta = (z - mean x)'b, H(t | z) = exp(eta) times the sum of d / R
    // over the cases' own risk sets, and exp(eta) is never formed: ln H = eta + ln(sum).
    const std::vector<double> means = predictor_means(cases);
    std::vector<double> z_about_means(z.begin(), z.end());
    std::ranges::transform(z_about_means, means, z_about_means.begin(), std::minus{});
    const double eta = dot(z_about_means, beta);
    const auto survival = [eta](double hazard_sum) {
        if (hazard_sum == 0) return 1.0;
        const double log_hazard = eta + std::log(hazard_sum);
        return log_hazard > LARGEST_LOG_HAZARD ? 0.0 : std::exp(-std::exp(log_hazard));
    };
    const std::vector<Observation> sorted = in_order_of_leaving(taken_about(cases, means));
    const std::vector<double> at_risk = risk_totals(sorted, beta);

    GraphPoints curve;
    double hazard_sum = 0;
    int deaths = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].complete) ++deaths;
        const bool tied_death_follows =
            i + 1 < sorted.size() && sorted[i + 1].complete && sorted[i + 1].time == sorted[i].time;
        if (deaths > 0 && !tied_death_follows) {
            hazard_sum += deaths / at_risk[i + 1 - deaths];
            deaths = 0;
        }
        curve.push_back({sorted[i].time, survival(hazard_sum)});
    }
    return curve;
}

}  // namespace zem::regression
