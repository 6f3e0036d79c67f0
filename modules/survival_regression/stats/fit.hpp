#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"

namespace zem::regression {

struct RegressionOptions {
    double convergence_criterion = 0.0001;
    int max_iterations = 50;
};

/// One row of the iteration window.
struct Iteration {
    int number;                            ///< from 1, and from 1 again after resuming
    std::optional<double> log_likelihood;  ///< the normal and lognormal fits have none
    std::span<const double> coefficients;  ///< the slopes, then the constant; never sigma
};

/// Called once per iteration. Returns false to break the fit off.
using IterationCallback = std::function<bool(const Iteration&)>;

inline bool keep_going(const Iteration&) {
    return true;
}

/// A converged fit. Log-likelihoods leave out the terms that do not depend on the parameters.
struct Fit {
    std::vector<double> parameters;  ///< the slopes, the constant, sigma
    SymmetricMatrix covariance;      ///< the inverse of the observed information
    double log_likelihood;
};

}  // namespace zem::regression
