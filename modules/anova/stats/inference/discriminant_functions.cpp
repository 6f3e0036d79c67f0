/*
 * Extracts the discriminant functions of a test from the roots of E^-1 H. That matrix is not
 * symmetric in general, so the Cholesky factor of E turns the problem into a symmetric one with
 * the same roots, and the eigenvectors are taken back to the transformed variables afterwards.
 */
#include "modules/anova/stats/inference/discriminant_functions.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "modules/anova/stats/inference/multivariate.hpp"
#include "modules/common/algebra/eigen.hpp"

namespace zem::anova {
namespace {

constexpr double ENOUGH_PERCENT = 99.9;

/// From a unit eigenvector y of L^-1 H L^-T, where E = L L'. Then v = L^-T y has v' E v = 1.
DiscriminantFunction function_of(const std::vector<double>& y, const Matrix& inverse_lower,
                                 const Variation& error) {
    // An eigenvector is determined only up to its sign; a non-negative sum of y settles it.
    const double sign = std::accumulate(y.begin(), y.end(), 0.0) < 0 ? -1 : 1;
    const std::vector<double> v = transpose(inverse_lower) * y;
    DiscriminantFunction function{};
    for (int i = 0; i < std::ssize(v); ++i) {
        // Since v' E v = 1, the factor sqrt(df) makes v' (E / df) v equal to 1, the error mean
        // square.
        function.raw.push_back(sign * v[i] * std::sqrt(static_cast<double>(error.df)));
        function.standardized.push_back(sign * v[i] * std::sqrt(error.sscp(i, i)));
    }
    return function;
}

}  // namespace

Outcome<std::vector<DiscriminantFunction>> discriminant_functions(const TestMatrices& test) {
    std::vector<DiscriminantFunction> functions;
    if (test.variables() < 2) return functions;
    const auto factor = full_rank_factor(test.error);
    if (!factor) return Refusal::near_singular;
    const Matrix inverse_lower = factor->inverse_lower();
    const SymmetricMatrix reduced = congruence(inverse_lower, test.hypothesis.sscp);
    const auto eigen = symmetric_eigen(reduced);
    if (!eigen) return Refusal::near_singular;

    const double trace = reduced.trace();
    double cumulative = 0;
    // The share is checked before each function, so the one that crosses the limit is kept. Roots
    // of 6, 3.995 and 0.005 give 60 and 99.95 %, and the third is dropped. This relies on the
    // roots arriving in descending order.
    for (int r = 0; trace > 0 && r < test.variables() && cumulative < ENOUGH_PERCENT; ++r) {
        auto function = function_of(eigen->vectors.column(r), inverse_lower, test.error);
        function.root = eigen->values[r];
        function.percent = std::min(100.0, 100 * function.root / trace);
        cumulative += function.percent;
        function.cumulative_percent = cumulative;
        functions.push_back(std::move(function));
    }
    return functions;
}

}  // namespace zem::anova
