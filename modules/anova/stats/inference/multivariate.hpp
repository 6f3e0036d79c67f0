#pragma once

#include <optional>

#include "modules/anova/stats/engine/test_matrices.hpp"
#include "modules/common/algebra/cholesky.hpp"
#include "modules/common/stats/rao.hpp"

namespace zem::anova {

/// The F approximation of the Pillai-Bartlett trace.
struct TraceF {
    double f;
    double df1;
    double df2;
    std::optional<double> p;
};

struct MultivariateTests {
    double wilks_lambda;  ///< det E / det(H + E)
    std::optional<RaoF> rao;
    double pillai_trace;  ///< tr H (H + E)^-1
    std::optional<TraceF> pillai;
};

/// Refused as near singular when the error matrix is.
Outcome<MultivariateTests> multivariate_tests(const TestMatrices& test);

/// The Cholesky factor of a source of variation; empty when that is near singular, as it always is
/// with fewer df than variables.
std::optional<Cholesky> full_rank_factor(const Variation& variation);

}  // namespace zem::anova
