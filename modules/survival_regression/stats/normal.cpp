#include "modules/survival_regression/stats/normal.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

#include "modules/common/algebra/cholesky.hpp"
#include "modules/common/stats/moments.hpp"
#include "modules/survival_regression/stats/design.hpp"
#include "modules/survival_regression/stats/newton.hpp"
#include "modules/survival_regression/stats/normal_hazard.hpp"

namespace zem::regression {
namespace {

/// A sigma up to this share of the largest time is the rounding error of an exact fit.
constexpr double NEGLIGIBLE_SIGMA = 1e-10;

/// Halvings of a Newton step before an EM step is taken instead.
constexpr int MAX_HALVINGS = 20;

/// In standard errors; a Newton step this small is rounding.
constexpr double NEGLIGIBLE_STEP = 1e-9;

/// The null model is fitted to its maximum whatever the limit of the model: the test needs it.
constexpr int NULL_MODEL_ITERATIONS = 1000;

/// Slopes, constant, sigma.
using Theta = std::vector<double>;

double standardized(const Observation& observation, const Theta& theta) {
    return (observation.time - linear_predictor(observation, theta)) / theta.back();
}

/// Complete cases add -ln sigma - z^2 / 2, censored ones ln(1 - Phi(z)).
double srg_normal_log_likelihood(Observations cases, const Theta& theta) {
    double sum = -count_complete(cases) * std::log(theta.back());
    for (const Observation& observation : cases) {
        const double z = standardized(observation, theta);
        sum += observation.complete ? -z * z / 2 : log_normal_upper_tail(z);
    }
    return sum;
}

/// One case's log-likelihood in mu and tau = ln sigma, without -ln sigma for a complete case,
/// with its first derivatives and minus its second ones, those in mu times sigma and sigma^2.
struct CaseTerms {
    double value;
    double mu;
    double tau;
    double mu_mu;
    double mu_tau;
    double tau_tau;
};

/// With z = (y - mu) / sigma, a complete case adds -tau - z^2 / 2 and a censored one
/// ln(1 - Phi(z)), whose derivative in z is -R(z), the normal hazard, and R'(z) = R (R - z).
CaseTerms case_terms(double z, bool complete) {
    if (complete) return {-z * z / 2, z, z * z - 1, 1, 2 * z, 2 * z * z};
    const double r = srg_inverse_mills_ratio(z);
    const double slope = r * (r - z);
    return {log_normal_upper_tail(z), r, z * r, slope, r + z * slope, z * (r + z * slope)};
}

/// The log-likelihood with its gradient and information in (b, ln sigma), where it is closer to a
/// quadratic than in sigma.
Likelihood likelihood_in_log_sigma(Observations cases, const Matrix& design, const Theta& theta) {
    const int tau = design.columns();
    const double sigma = theta.back();
    Likelihood likelihood(tau + 1);
    for (int i = 0; i < design.rows(); ++i) {
        const auto x = design.row(i);
        const CaseTerms terms = case_terms(standardized(cases[i], theta), cases[i].complete);
        likelihood.value += terms.value - (cases[i].complete ? std::log(sigma) : 0);
        for (int j = 0; j < tau; ++j) {
            likelihood.score[j] += x[j] * terms.mu / sigma;
            for (int k = 0; k <= j; ++k) {
                likelihood.information(j, k) += x[j] * x[k] * terms.mu_mu / (sigma * sigma);
            }
            likelihood.information(tau, j) += x[j] * terms.mu_tau / sigma;
        }
        likelihood.score[tau] += terms.tau;
        likelihood.information(tau, tau) += terms.tau_tau;
    }
    return likelihood;
}

/// Empty when X'X is singular.
std::optional<Cholesky> decompose_cross_products(const Matrix& design) {
    SymmetricMatrix products(design.columns());
    for (int i = 0; i < design.rows(); ++i) {
        products.add_outer_product(design.row(i));
    }
    return Cholesky::of_full_rank(products, DESIGN_TOLERANCE);
}

/// Least squares with censored times taken as they stand; sigma from the complete cases alone.
Theta least_squares(Observations cases, const Matrix& design, const Cholesky& products) {
    std::vector<double> xy(design.columns());
    for (int i = 0; i < design.rows(); ++i) {
        add_scaled(xy, design.row(i), cases[i].time);
    }
    Theta theta = products.solve(xy);
    double squares = 0;
    for (const Observation& observation : cases) {
        const double residual = observation.time - linear_predictor(observation, theta);
        if (observation.complete) squares += residual * residual;
    }
    theta.push_back(std::sqrt(squares / count_complete(cases)));
    return theta;
}

/// A censored time is replaced by its expectation y* = mu + sigma R(z). Then b = (X'X)^-1 X'y* and
/// sigma^2 = sum (y* - mu)^2 / (complete cases + sum over the censored of R (R - z)).
Theta em_step(Observations cases, const Matrix& design, const Cholesky& products,
              const Theta& theta) {
    const double sigma = theta.back();
    std::vector<double> xy(design.columns());
    double squares = 0;
    double divisor = 0;
    for (int i = 0; i < design.rows(); ++i) {
        const double mu = linear_predictor(cases[i], theta);
        const double z = (cases[i].time - mu) / sigma;
        const double expected_z = cases[i].complete ? z : srg_inverse_mills_ratio(z);
        add_scaled(xy, design.row(i), mu + sigma * expected_z);
        squares += expected_z * expected_z;
        divisor += cases[i].complete ? 1 : expected_z * (expected_z - z);
    }
    Theta next = products.solve(xy);
    next.push_back(sigma * std::sqrt(squares / divisor));
    return next;
}

double least_sigma(Observations cases) {
    double largest = 0;
    for (const Observation& observation : cases) {
        largest = std::max(largest, std::abs(observation.time));
    }
    return NEGLIGIBLE_SIGMA * largest;
}

Theta moved(const Theta& theta, std::span<const double> step, double share) {
    Theta next = theta;
    add_scaled(std::span(next).first(step.size() - 1), step.first(step.size() - 1), share);
    next.back() *= std::exp(share * step.back());
    return next;
}

/// A Newton-Raphson step in (b, ln sigma), halved until the likelihood does not drop; an EM step,
/// which never lowers it, where the information is not positive definite or halving does not help.
/// Tells whether the Newton step was below the criterion in standard errors: the gradient is then
/// zero to the criterion, and theta has still taken the step.
bool climb(Observations cases, const Matrix& design, const Cholesky& products, Theta& theta,
           double criterion) {
    const Likelihood here = likelihood_in_log_sigma(cases, design, theta);
    const auto factor = Cholesky::of_full_rank(here.information, DESIGN_TOLERANCE);
    if (factor) {
        const std::vector<double> step = factor->solve(here.score);
        const SymmetricMatrix covariance = factor->inverse();
        bool settled = true;
        for (int k = 0; k < std::ssize(step); ++k) {
            const double tolerance = std::max(criterion, NEGLIGIBLE_STEP);
            settled = settled && std::abs(step[k]) <= tolerance * std::sqrt(covariance(k, k));
        }
        for (int halvings = 0; halvings <= MAX_HALVINGS; ++halvings) {
            Theta trial = moved(theta, step, std::ldexp(1.0, -halvings));
            const double value = srg_normal_log_likelihood(cases, trial);
            if (std::isfinite(value) && !has_dropped(here.value, value)) {
                theta = std::move(trial);
                return settled;
            }
        }
        if (settled) return true;
    }
    theta = em_step(cases, design, products, theta);
    return false;
}

/// The covariance of (b, sigma) from that of (b, ln sigma): d sigma = sigma d ln sigma.
Outcome<Fit> fit_at(Observations cases, const Matrix& design, const Theta& theta) {
    const auto factor = Cholesky::of_full_rank(
        likelihood_in_log_sigma(cases, design, theta).information, DESIGN_TOLERANCE);
    if (!factor) return Failure{RegressionStatus::singular};
    SymmetricMatrix covariance = factor->inverse();
    const int tau = design.columns();
    for (int j = 0; j <= tau; ++j) {
        covariance(tau, j) *= theta.back() * (j == tau ? theta.back() : 1);
    }
    return Fit{theta, std::move(covariance), srg_normal_log_likelihood(cases, theta)};
}

/// Mean and standard deviation of the complete cases; sigma is 1 where they do not vary.
Theta null_start(Observations cases) {
    Moments complete(1);
    for (const Observation& observation : cases) {
        if (observation.complete) complete.add(std::span(&observation.time, 1));
    }
    const double squares = complete.sscp()(0, 0);
    const double variance = squares > 0 ? squares / static_cast<double>(complete.count()) : 1;
    return {complete.means()[0], std::sqrt(variance)};
}

}  // namespace

Outcome<Fit> srg_fit_normal_em(Observations cases, std::span<const double> start,
                               const RegressionOptions& options,
                               const IterationCallback& on_iteration) {
    const Matrix design = design_matrix(cases);
    const auto products = decompose_cross_products(design);
    if (!products || has_collinear_predictors(cases)) return Failure{RegressionStatus::singular};
    if (count_complete(cases) <= design.columns()) {
        return Failure{RegressionStatus::fewer_uncensored_than_parameters};
    }
    if (const auto predictor = unbounded_predictor(cases)) {
        return Failure{.status = RegressionStatus::unbounded_estimate, .predictor = predictor};
    }

    Theta theta(start.begin(), start.end());
    if (theta.empty() || theta.back() <= 0) theta = least_squares(cases, design, *products);
    assert(std::ssize(theta) == design.columns() + 1);

    const double sigma_floor = least_sigma(cases);
    for (int count = 1; count <= options.max_iterations + 1; ++count) {
        if (!(theta.back() > sigma_floor)) return Failure{RegressionStatus::singular};
        if (climb(cases, design, *products, theta, options.convergence_criterion)) {
            return fit_at(cases, design, theta);
        }
        if (!on_iteration({count, std::nullopt, std::span(theta).first(design.columns())})) {
            return Failure{RegressionStatus::user_break};
        }
    }
    return Failure{RegressionStatus::iteration_limit, theta};
}

std::optional<NormalNullModel> srg_fit_normal_null(Observations cases,
                                                   const RegressionOptions& options) {
    if (count_complete(cases) == 0) return std::nullopt;
    std::vector<Observation> times;
    for (const Observation& observation : cases) {
        times.push_back({observation.time, observation.complete, {}});
    }
    const Matrix design = design_matrix(times);
    const Cholesky products = decompose_cross_products(design).value();

    Theta theta = null_start(times);
    for (int count = 1; count <= NULL_MODEL_ITERATIONS; ++count) {
        if (!(theta.back() > 0)) break;
        if (climb(times, design, products, theta, options.convergence_criterion)) {
            return NormalNullModel{theta[0], theta[1], srg_normal_log_likelihood(times, theta)};
        }
    }
    return std::nullopt;
}

}  // namespace zem::regression
