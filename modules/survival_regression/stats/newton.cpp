/*
 * Holds the step arithmetic and the stopping rules of the iterative fits. A fit first asks whether
 * a step lowered the log-likelihood, then whether value and coefficients have settled, and all of
 * these allow for rounding so that noise at the maximum does not keep a fit running.
 */
#include "modules/survival_regression/stats/newton.hpp"

#include <cmath>

namespace zem::regression {
namespace {

/// In standard errors.
constexpr double NEGLIGIBLE_STEP = 1e-8;

/// Of the coefficient's own size.
constexpr double NEGLIGIBLE_SHARE = 1e-12;

double rounding_of(double log_likelihood) {
    // The 1 keeps the allowance above zero for a log-likelihood of 0; at -1000 it is about 1e-8.
    return 1e-11 * (1 + std::abs(log_likelihood));
}

}  // namespace

void add_scaled(std::span<double> y, std::span<const double> x, double factor) {
    for (std::size_t j = 0; j < y.size(); ++j) {
        y[j] += factor * x[j];
    }
}

bool has_dropped(double previous, double current) {
    return current < previous - rounding_of(previous);
}

bool likelihood_has_settled(double previous, double current, double size, double criterion) {
    return !has_dropped(previous, current) &&
           current - previous <= criterion * std::abs(size) + rounding_of(previous);
}

bool step_has_settled(std::span<const double> step, std::span<const double> coefficients,
                      const SymmetricMatrix& null_information, double criterion) {
    for (int j = 0; j < std::ssize(step); ++j) {
        const double size = std::abs(step[j]);
        // The first test can never pass for a coefficient of 0. The second measures the step in
        // standard errors: with an information of 10000, a step of 1e-11 counts as 1e-9 and
        // passes.
        const bool settled = size < criterion * std::abs(coefficients[j]) ||
                             size * std::sqrt(null_information(j, j)) < NEGLIGIBLE_STEP;
        if (!settled) return false;
    }
    return true;
}

bool step_is_negligible(std::span<const double> step, std::span<const double> coefficients,
                        const SymmetricMatrix& null_information) {
    return step_has_settled(step, coefficients, null_information, NEGLIGIBLE_SHARE);
}

}  // namespace zem::regression
