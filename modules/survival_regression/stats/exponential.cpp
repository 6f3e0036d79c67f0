#include "modules/survival_regression/stats/exponential.hpp"

#include <cmath>
#include <vector>

#include "modules/common/algebra/cholesky.hpp"
#include "modules/survival_regression/stats/design.hpp"
#include "modules/survival_regression/stats/newton.hpp"

namespace zem::regression {
namespace {

double total_time(Observations cases) {
    double total = 0;
    for (const Observation& observation : cases) {
        total += observation.time;
    }
    return total;
}

/// The null model's constant, ln(T / D).
double log_time_per_death(Observations cases) {
    return std::log(total_time(cases) / count_complete(cases));
}

/// With eta = x'b and the cumulative hazard H = t exp(-eta): L = -sum (d eta + H),
/// score = sum x (H - d), information = sum x x' H.
Likelihood srg_exponential_likelihood(Observations cases, const Matrix& design,
                                      std::span<const double> beta) {
    Likelihood likelihood(design.columns());
    for (int i = 0; i < design.rows(); ++i) {
        const auto x = design.row(i);
        const double eta = dot(x, beta);
        const double hazard = cases[i].time * std::exp(-eta);
        const double deaths = cases[i].complete ? 1 : 0;
        likelihood.value -= deaths * eta + hazard;
        add_scaled(likelihood.score, x, hazard - deaths);
        likelihood.information.add_outer_product(x, hazard);
    }
    return likelihood;
}

/// Takes the step, halved until the likelihood no longer drops, and returns the step taken. A full
/// step overshoots by about the hazard ratio itself for a small group that dies early. Where even
/// a negligible step would lower the likelihood, the fit is at its maximum to rounding, and none
/// is taken.
std::vector<double> climb(Observations cases, const Matrix& design, std::vector<double> step,
                          const SymmetricMatrix& null_information, std::vector<double>& beta,
                          Likelihood& likelihood) {
    const std::vector<double> from = beta;
    const Likelihood before = likelihood;
    while (true) {
        beta = from;
        add_scaled(beta, step, 1);
        likelihood = srg_exponential_likelihood(cases, design, beta);
        if (std::isfinite(likelihood.value) && !has_dropped(before.value, likelihood.value)) {
            return step;
        }
        if (step_is_negligible(step, from, null_information)) break;
        for (double& part : step) {
            part /= 2;
        }
    }
    beta = from;
    likelihood = before;
    return std::vector<double>(step.size());
}

}  // namespace

Outcome<Fit> srg_fit_exponential(Observations cases, const RegressionOptions& options,
                                 const IterationCallback& on_iteration) {
    if (count_complete(cases) <= count_predictors(cases)) {
        return Failure{RegressionStatus::fewer_uncensored_than_predictors};
    }
    if (total_time(cases) <= 0) return Failure{RegressionStatus::constant_time};
    if (has_collinear_predictors(cases)) return Failure{RegressionStatus::singular};
    if (const auto predictor = unbounded_predictor(cases)) {
        return Failure{.status = RegressionStatus::unbounded_estimate, .predictor = predictor};
    }

    const double criterion = options.convergence_criterion;
    const Matrix design = design_matrix(cases);
    std::vector<double> beta(design.columns());
    beta.back() = log_time_per_death(cases);
    Likelihood current = srg_exponential_likelihood(cases, design, beta);
    const SymmetricMatrix null_information = current.information;

    for (int count = 1; count <= options.max_iterations; ++count) {
        if (!std::isfinite(current.value)) return Failure{RegressionStatus::singular};
        if (!on_iteration({count, current.value, beta})) {
            return Failure{RegressionStatus::user_break};
        }
        const auto factor = Cholesky::of_full_rank(current.information, DESIGN_TOLERANCE);
        if (!factor) return Failure{RegressionStatus::singular};
        // The test is of the step just taken, so that the figures are those of the point it
        // reached.
        const double previous = current.value;
        const std::vector<double> step =
            climb(cases, design, factor->solve(current.score), null_information, beta, current);
        if (likelihood_has_settled(previous, current.value, current.value, criterion) &&
            step_has_settled(step, beta, null_information, criterion)) {
            const auto final_factor = Cholesky::of_full_rank(current.information, DESIGN_TOLERANCE);
            if (!final_factor) return Failure{RegressionStatus::singular};
            return Fit{beta, final_factor->inverse(), current.value};
        }
    }
    return Failure{RegressionStatus::exponential_iteration_limit};
}

double exponential_null_log_likelihood(Observations cases) {
    return -count_complete(cases) * (log_time_per_death(cases) + 1);
}

}  // namespace zem::regression
