#include "modules/anova/stats/inference/multivariate.hpp"

#include <algorithm>
#include <cmath>

#include "framework/data/math/probability.hpp"
#include "modules/anova/stats/engine/tolerances.hpp"

namespace zem::anova {
namespace {

/// With p variables, q and m degrees of freedom and s = min(p, q):
/// F = (m - p + s) V / ((s - V) max(p, q)) on p q and s (m - p + s) df.
std::optional<TraceF> trace_f(double trace, double p, double q, double m) {
    const double s = std::min(p, q);
    if (!(trace < s)) return std::nullopt;
    TraceF result{.f = (m - p + s) * trace / ((s - trace) * std::max(p, q)),
                  .df1 = p * q,
                  .df2 = s * (m - p + s)};
    result.p = dat_f_probability(result.f, result.df1, result.df2);
    return result;
}

}  // namespace

std::optional<Cholesky> full_rank_factor(const Variation& variation) {
    if (variation.df < variation.sscp.order()) return std::nullopt;
    return Cholesky::of_full_rank(variation.sscp, PIVOT_TOLERANCE);
}

Outcome<MultivariateTests> multivariate_tests(const TestMatrices& test) {
    Variation both = test.hypothesis;
    both += test.error;
    const auto error = full_rank_factor(test.error);
    const auto total = full_rank_factor(both);
    if (!error || !total) return Refusal::near_singular;

    const double lambda =
        std::min(1.0, std::exp(error->log_determinant() - total->log_determinant()));
    const double trace =
        std::max(0.0, congruence(total->inverse_lower(), test.hypothesis.sscp).trace());
    const auto q = static_cast<int>(test.hypothesis.df);
    const auto m = static_cast<double>(test.error.df);
    return MultivariateTests{.wilks_lambda = lambda,
                             .rao = rao_f(lambda, test.variables(), q, m),
                             .pillai_trace = trace,
                             .pillai = trace_f(trace, test.variables(), q, m)};
}

}  // namespace zem::anova
