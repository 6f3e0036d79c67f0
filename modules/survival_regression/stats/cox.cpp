#include "modules/survival_regression/stats/cox.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "modules/common/algebra/cholesky.hpp"
#include "modules/survival_regression/stats/newton.hpp"

namespace zem::regression {
namespace {

constexpr double NEGLIGIBLE_PIVOT = 1e-10;

/// Total, mean and sums of squares of the predictors at risk, each case weighted by exp(x'b).
/// Updating about the running mean (West 1979) keeps the digits of predictors far from zero.
class RiskSet {
public:
    explicit RiskSet(int predictors)
        : mean_(predictors), deviation_(predictors), sscp_(predictors) {}

    void add(std::span<const double> x, double weight) {
        const double before = total_;
        total_ += weight;
        std::ranges::transform(x, mean_, deviation_.begin(), std::minus{});
        add_scaled(mean_, deviation_, weight / total_);
        sscp_.add_outer_product(deviation_, weight * before / total_);
    }

    /// The terms of deaths that share this risk set, other than their own x'b and x.
    void charge(int deaths, Likelihood& likelihood) const {
        likelihood.value -= deaths * std::log(total_);
        add_scaled(likelihood.score, mean_, -deaths);
        likelihood.information += sscp_ * (deaths / total_);
    }

private:
    double total_ = 0;
    std::vector<double> mean_;
    std::vector<double> deviation_;
    SymmetricMatrix sscp_;
};

/// The cases latest first, each predictor taken about its mean. A constant added to every x'b
/// leaves the partial likelihood, its score and its information as they are, and about the means
/// x'b stays within range for a predictor far from 0, such as a calendar year.
std::vector<Observation> centred_latest_first(Observations cases) {
    std::vector<Observation> sorted = taken_about(cases, predictor_means(cases));
    std::ranges::stable_sort(sorted, std::greater{}, &Observation::time);
    return sorted;
}

/// L = sum over deaths of x'b - ln sum exp(x'b), the inner sum over all cases that last at least as
/// long. The cases come latest first. Empty when some x'b is out of range.
std::optional<Likelihood> srg_cox_log_likelihood(Observations cases, std::span<const double> beta) {
    const int predictors = static_cast<int>(beta.size());
    Likelihood likelihood(predictors);
    RiskSet at_risk(predictors);
    int tied_deaths = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Observation& current = cases[i];
        const double eta = slope_term(current, beta);
        if (!(std::abs(eta) <= LARGEST_EXPONENT)) return std::nullopt;
        at_risk.add(current.predictors, std::exp(eta));
        if (current.complete) {
            ++tied_deaths;
            likelihood.value += eta;
            add_scaled(likelihood.score, current.predictors, 1);
        }
        const bool last_of_its_time = i + 1 == cases.size() || cases[i + 1].time < current.time;
        if (last_of_its_time && tied_deaths > 0) {
            at_risk.charge(std::exchange(tied_deaths, 0), likelihood);
        }
    }
    return likelihood;
}

Likelihood null_likelihood(Observations sorted) {
    return srg_cox_log_likelihood(sorted, std::vector<double>(count_predictors(sorted))).value();
}

/// Empty when singular. A coefficient on its way to infinity takes its own diagonal element down
/// with the pivot, so the pivots are also held against the information of the null model.
std::optional<Cholesky> decompose(const SymmetricMatrix& information,
                                  const SymmetricMatrix& null_information) {
    auto factor = Cholesky::of_full_rank(information, NEGLIGIBLE_PIVOT);
    if (!factor) return std::nullopt;
    for (int j = 0; j < information.order(); ++j) {
        const double root = factor->lower()(j, j);
        if (root * root <= NEGLIGIBLE_PIVOT * null_information(j, j)) return std::nullopt;
    }
    return factor;
}

struct Move {
    std::vector<double> step;
    std::vector<double> beta;
    Likelihood likelihood;
};

/// Takes the step, halved until the likelihood can be computed and no longer drops. A first step
/// from poor start values can overshoot so far that some x'b is out of range, by many times the
/// distance to the estimates. Empty when the step has become negligible and still does not help.
std::optional<Move> srg_halve_step(Observations cases, const std::vector<double>& from,
                                   double value, std::vector<double> step,
                                   const SymmetricMatrix& null_information) {
    while (true) {
        std::vector<double> beta = from;
        add_scaled(beta, step, 1);
        auto likelihood = srg_cox_log_likelihood(cases, beta);
        if (likelihood && !has_dropped(value, likelihood->value)) {
            return Move{std::move(step), std::move(beta), std::move(*likelihood)};
        }
        if (step_is_negligible(step, from, null_information)) return std::nullopt;
        for (double& part : step) {
            part /= 2;
        }
    }
}

/// A predictor in which every death has the largest value among the cases at risk at its time, or
/// every death the smallest, while some case at risk differs from it. The partial likelihood then
/// rises for ever as that coefficient goes to plus or minus infinity, whatever the others are, as
/// for a group without deaths. The cases come latest first.
std::optional<int> unbounded_predictor(Observations sorted) {
    for (int j = 0; j < count_predictors(sorted); ++j) {
        double highest = -HUGE_VAL;
        double lowest = HUGE_VAL;
        bool deaths_highest = true;
        bool deaths_lowest = true;
        bool some_above_others = false;
        bool some_below_others = false;
        for (std::size_t first = 0, end = 0; first < sorted.size(); first = end) {
            for (end = first; end < sorted.size() && sorted[end].time == sorted[first].time;
                 ++end) {
                highest = std::max(highest, sorted[end].predictors[j]);
                lowest = std::min(lowest, sorted[end].predictors[j]);
            }
            for (std::size_t i = first; i < end; ++i) {
                if (!sorted[i].complete) continue;
                const double x = sorted[i].predictors[j];
                deaths_highest = deaths_highest && x == highest;
                deaths_lowest = deaths_lowest && x == lowest;
                some_above_others = some_above_others || x > lowest;
                some_below_others = some_below_others || x < highest;
            }
        }
        if ((deaths_highest && some_above_others) || (deaths_lowest && some_below_others)) return j;
    }
    return std::nullopt;
}

Outcome<Fit> iterate(Observations sorted, std::span<const double> start,
                     const RegressionOptions& options, const IterationCallback& on_iteration) {
    const double criterion = options.convergence_criterion;
    const SymmetricMatrix null_information = null_likelihood(sorted).information;

    std::vector<double> beta(start.begin(), start.end());
    auto current = srg_cox_log_likelihood(sorted, beta);
    if (!current) return Failure{RegressionStatus::likelihood_not_computable};

    for (int count = 1; count <= options.max_iterations + 1; ++count) {
        const double previous = current->value;
        if (!on_iteration({count, previous, beta})) return Failure{RegressionStatus::user_break};
        const auto factor = decompose(current->information, null_information);
        if (!factor) return Failure{RegressionStatus::singular};
        auto move =
            srg_halve_step(sorted, beta, previous, factor->solve(current->score), null_information);
        if (!move) return Failure{RegressionStatus::likelihood_not_computable};
        beta = std::move(move->beta);
        current = std::move(move->likelihood);

        const double value = current->value;
        if (likelihood_has_settled(previous, value, value, criterion) &&
            step_has_settled(move->step, beta, null_information, criterion)) {
            if (!on_iteration({count + 1, value, beta})) {
                return Failure{RegressionStatus::user_break};
            }
            // The information at the estimates, not at the point the last step came from.
            const auto final_factor = decompose(current->information, null_information);
            if (!final_factor) return Failure{RegressionStatus::singular};
            return Fit{beta, final_factor->inverse(), value};
        }
    }
    return Failure{RegressionStatus::iteration_limit, beta};
}

}  // namespace

Outcome<Fit> srg_fit_cox(Observations cases, std::span<const double> start,
                         const RegressionOptions& options, const IterationCallback& on_iteration) {
    assert(std::ssize(start) == count_predictors(cases));
    const std::vector<Observation> sorted = centred_latest_first(cases);
    if (const auto predictor = unbounded_predictor(sorted)) {
        return Failure{.status = RegressionStatus::unbounded_estimate, .predictor = predictor};
    }
    Outcome<Fit> outcome = iterate(sorted, start, options, on_iteration);

    // A coefficient that grows by the same step for ever meets a loose relative criterion, so such
    // a solution stands only if the usual criterion can be met from it as well.
    const RegressionOptions usual;
    const auto* fit = std::get_if<Fit>(&outcome);
    if (fit && options.convergence_criterion > usual.convergence_criterion) {
        Outcome<Fit> refined = iterate(sorted, fit->parameters, usual, keep_going);
        if (std::holds_alternative<Failure>(refined)) return refined;
    }
    return outcome;
}

double cox_null_log_likelihood(Observations cases) {
    return null_likelihood(centred_latest_first(cases)).value;
}

}  // namespace zem::regression
