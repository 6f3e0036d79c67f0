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

/// Below this the criterion shrinks with sigma. Times in a large unit would otherwise meet it at
/// the first step, far from the maximum.
constexpr double SMALL_SIGMA = 0.1;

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

/// Minus the second derivatives of one case's log-likelihood in (mu, sigma), times sigma^2.
struct Curvature {
    double mu_mu;
    double mu_sigma;
    double sigma_sigma;
};

Curvature curvature(double z, bool complete) {
    if (complete) return {1, 2 * z, 3 * z * z - 1};
    const double r = srg_inverse_mills_ratio(z);
    const double h = r * (r - z);
    return {h, r + z * h, z * (2 * r + z * h)};
}

SymmetricMatrix observed_information(Observations cases, const Matrix& design, const Theta& theta) {
    const int sigma = design.columns();
    SymmetricMatrix information(sigma + 1);
    for (int i = 0; i < design.rows(); ++i) {
        const auto x = design.row(i);
        const Curvature c = curvature(standardized(cases[i], theta), cases[i].complete);
        for (int j = 0; j < sigma; ++j) {
            for (int k = 0; k <= j; ++k) {
                information(j, k) += x[j] * x[k] * c.mu_mu;
            }
            information(sigma, j) += x[j] * c.mu_sigma;
        }
        information(sigma, sigma) += c.sigma_sigma;
    }
    return information * (1 / (theta.back() * theta.back()));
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

bool has_settled(const Theta& previous, const Theta& theta, double criterion) {
    const double tolerance = criterion * std::min(1.0, theta.back() / SMALL_SIGMA);
    return std::ranges::equal(previous, theta,
                              [=](double x, double y) { return std::abs(x - y) <= tolerance; });
}

double least_sigma(Observations cases) {
    double largest = 0;
    for (const Observation& observation : cases) {
        largest = std::max(largest, std::abs(observation.time));
    }
    return NEGLIGIBLE_SIGMA * largest;
}

Outcome<Fit> fit_at(Observations cases, const Matrix& design, const Theta& theta) {
    const auto factor =
        Cholesky::of_full_rank(observed_information(cases, design, theta), DESIGN_TOLERANCE);
    if (!factor || has_infinite_estimate(cases, design)) return Failure{RegressionStatus::singular};
    return Fit{theta, factor->inverse(), srg_normal_log_likelihood(cases, theta)};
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

    Theta theta(start.begin(), start.end());
    if (theta.empty() || theta.back() <= 0) theta = least_squares(cases, design, *products);
    assert(std::ssize(theta) == design.columns() + 1);

    const double sigma_floor = least_sigma(cases);
    for (int count = 1; count <= options.max_iterations + 1; ++count) {
        if (!(theta.back() > sigma_floor)) return Failure{RegressionStatus::singular};
        const Theta previous = std::exchange(theta, em_step(cases, design, *products, theta));
        if (has_settled(previous, theta, options.convergence_criterion)) {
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
    for (int count = 1; count <= options.max_iterations; ++count) {
        const Theta previous = std::exchange(theta, em_step(times, design, products, theta));
        if (!(theta.back() > 0)) break;
        if (has_settled(previous, theta, options.convergence_criterion)) {
            return NormalNullModel{theta[0], theta[1], srg_normal_log_likelihood(times, theta)};
        }
    }
    return std::nullopt;
}

}  // namespace zem::regression
