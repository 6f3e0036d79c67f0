/*
 * Turns the estimated parameters of each model into curves over the intervals of a life table, and
 * tests those curves against the table. The steps depend on one another: without parameters there
 * are no curves, and without curves there is no test. LifeTableFits runs them for every pair of
 * model and weighting when it is constructed, so its queries only look results up.
 */
#include "modules/survival/life_table/stats/hazard_fit.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "framework/data/math/probability.hpp"

namespace zem::survival {
namespace {

/// A fit that needs a larger exponent anywhere in the table is out of range.
constexpr double LT_EXPONENT_LIMIT = 70;

/// The proportion of those alive at `origin` who reach `time`; empty when it is out of range.
std::optional<double> sur_fitted_survival(const HazardFunction& hazard, double origin,
                                          double time) {
    // Tested before the integral is taken, because that raises e to these figures and could
    // overflow.
    if (hazard.model == HazardModel::gompertz &&
        std::max(hazard.lambda, hazard.gamma * time) > LT_EXPONENT_LIMIT) {
        return std::nullopt;
    }
    const double exponent = hazard.integral(origin, time);
    // Written as a negated range so that a NaN, which fails every comparison, is refused too. What
    // passes gives a survival of at least exp(-70), so later divisions by it never meet 0.
    if (!(exponent >= 0 && exponent <= LT_EXPONENT_LIMIT)) {
        return std::nullopt;
    }
    return std::exp(-exponent);
}

std::optional<SurvivalCurves> fitted_curves(const LifeTable& table, const HazardFunction& hazard) {
    // A negative gamma comes with a negative lambda, so hazard and integral could both look valid
    // from an origin above 0. Yet the integral from time 0 would be infinite.
    if (hazard.model == HazardModel::weibull && hazard.gamma <= 0) {
        return std::nullopt;
    }
    const double origin = table.intervals.front().lower_limit;
    SurvivalCurves curves{.survival = {1.0}};
    for (std::size_t i = 0; i < table.rates.size(); ++i) {
        const double midpoint = *table.intervals[i].midpoint;
        const double rate = hazard.at(midpoint);
        const auto at_midpoint = sur_fitted_survival(hazard, origin, midpoint);
        // The index i + 1 exists because the last interval is open and has no rate. For the same
        // reason each interval visited here has a midpoint.
        const auto at_end = sur_fitted_survival(hazard, origin, table.intervals[i + 1].lower_limit);
        // A falling line can drop below 0: with lambda 0.1 and gamma -0.02 the rate at time 6 is
        // -0.02. One such interval rejects the whole fit.
        if (rate < 0 || !at_midpoint || !at_end) {
            return std::nullopt;
        }
        curves.hazard.push_back(rate);
        curves.density.push_back(rate * *at_midpoint);
        curves.survival.push_back(*at_end);
    }
    return curves;
}

/// As in the corrected table, each interval is expected to see at least half a death.
double sur_fit_log_likelihood(const LifeTable& table, std::span<const double> survival) {
    double sum = 0;
    for (std::size_t i = 0; i < table.rates.size(); ++i) {
        const double exposed = table.proportions[i].exposed;
        // The ratio is the chance of surviving this interval once it is entered. With 20 exposed
        // it is capped at 1 - 0.5 / 20 = 0.975, so deaths in a nearly flat stretch of the curve
        // keep a finite logarithm.
        const double surviving = std::min(survival[i + 1] / survival[i], 1 - half_a_case(exposed));
        sum += interval_log_likelihood(table.intervals[i].dying, exposed, surviving);
    }
    return sum;
}

GoodnessOfFit goodness_of_fit(const LifeTable& table, HazardModel model,
                              const SurvivalCurves& curves) {
    const double log_likelihood = sur_fit_log_likelihood(table, curves.survival);
    const double chi_square = 2 * (table.log_likelihood - log_likelihood);
    // Ten rates and a model with two parameters leave 8 degrees of freedom; two rates leave 0, and
    // then there is no p.
    const int df = static_cast<int>(table.rates.size()) - parameter_count(model);
    return {.log_likelihood = log_likelihood,
            .chi_square = chi_square,
            .df = df,
            .p = df > 0 ? std::optional(dat_chi_square_p(chi_square, df)) : std::nullopt};
}

HazardFit sur_fit_hazard_model(const LifeTable& table, HazardModel model, Weighting weighting) {
    HazardFit fit{.parameters = estimate_hazard_parameters(table, model, weighting)};
    if (fit.parameters) {
        fit.curves = fitted_curves(table, {.model = model,
                                           .lambda = fit.parameters->lambda.value,
                                           .gamma = fit.parameters->gamma.value});
    }
    if (fit.curves) {
        fit.goodness = goodness_of_fit(table, model, *fit.curves);
    }
    return fit;
}

template <typename Enum>
constexpr std::size_t position(Enum value) {
    // Serves as an array index, so the enumerators must keep the values 0, 1, 2 and so on, and
    // each must be listed in HAZARD_MODELS or WEIGHTINGS, whose sizes set those of the array.
    return static_cast<std::size_t>(value);
}

}  // namespace

LifeTableFits::LifeTableFits(const LifeTable& table) {
    for (const HazardModel model : HAZARD_MODELS) {
        for (const Weighting weighting : WEIGHTINGS) {
            fits_[position(model)][position(weighting)] =
                sur_fit_hazard_model(table, model, weighting);
        }
    }
}

const HazardFit& LifeTableFits::of(HazardModel model, Weighting weighting) const {
    return fits_[position(model)][position(weighting)];
}

bool LifeTableFits::any_usable(HazardModel model) const {
    return std::ranges::any_of(fits_[position(model)], &HazardFit::usable);
}

bool LifeTableFits::all_usable() const {
    return std::ranges::all_of(fits_, [](const auto& of_model) {
        return std::ranges::all_of(of_model, &HazardFit::usable);
    });
}

SurvivalCurves observed_curves(const LifeTable& table) {
    SurvivalCurves curves;
    for (const IntervalRates& rates : table.rates) {
        curves.hazard.push_back(rates.hazard);
        curves.density.push_back(rates.density);
    }
    // Proportions has one row more than rates, which supplies the extra survival value at the last
    // lower limit.
    for (const IntervalProportions& proportions : table.proportions) {
        curves.survival.push_back(proportions.cumulative);
    }
    return curves;
}

}  // namespace zem::survival
