#pragma once

#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"

namespace zem::regression {

/// exp(x) is taken as out of range beyond this size of x.
inline constexpr double LARGEST_EXPONENT = 75;

/// A log-likelihood at one point, with its gradient and its negative second derivatives.
struct Likelihood {
    explicit Likelihood(int parameters) : score(parameters), information(parameters) {}

    double value = 0;
    std::vector<double> score;
    SymmetricMatrix information;
};

/// y += factor * x.
void add_scaled(std::span<double> y, std::span<const double> x, double factor);

/// Whether the log-likelihood fell by more than rounding explains.
bool has_dropped(double previous, double current);

/// Whether the log-likelihood neither dropped nor rose by more than `criterion` times `size`.
bool likelihood_has_settled(double previous, double current, double size, double criterion);

/// Whether each step is below `criterion` times its coefficient, or is zero up to rounding, which
/// is all that a coefficient of 0 can reach. Rounding is judged on the scale of the null model's
/// information: the current one vanishes in a diverging fit and would make any step look small.
bool step_has_settled(std::span<const double> step, std::span<const double> coefficients,
                      const SymmetricMatrix& null_information, double criterion);

/// Whether halving the step any further would leave the coefficients as they are, up to rounding.
bool step_is_negligible(std::span<const double> step, std::span<const double> coefficients,
                        const SymmetricMatrix& null_information);

}  // namespace zem::regression
