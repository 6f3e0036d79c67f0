#pragma once

#include <optional>
#include <vector>

#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {

/// Bartlett's test that a root and all later ones are zero.
struct RootTest {
    double wilks_lambda;  ///< the product of their 1 / (1 + eigenvalue)
    int df;               ///< (q - j)(g - 1 - j), with j roots removed
    /// -(N - 1 - (q + g) / 2) ln lambda. Empty, as is `p`, when lambda has underflowed to 0.
    std::optional<double> chi_square;
    std::optional<double> p;
};

/// One solution of B a = eigenvalue W a. Values per variable are in the order of
/// `Model::in_model`. A root's sign is arbitrary, and may change with the units of a variable.
struct CanonicalRoot {
    double eigenvalue;
    double canonical_r;         ///< sqrt(eigenvalue / (1 + eigenvalue))
    double cumulative_percent;  ///< of the sum of all eigenvalues, the negligible ones too
    RootTest test;
    std::vector<double> raw_coefficients;           ///< for a pooled within-groups variance of 1
    double constant;                                ///< for a mean of 0 over all cases
    std::vector<double> standardized_coefficients;  ///< raw times pooled standard deviation
    std::vector<double> structure;    ///< pooled within-groups correlations with the variables
    std::vector<double> group_means;  ///< of the canonical variable, per group
};

/// The roots above 0.0001, largest first and at most min(g - 1, q) of them. Empty when there is no
/// such root, the extraction fails, or the first is so large that it drowns the others.
std::optional<std::vector<CanonicalRoot>> dsc_extract_roots(const Model& model);

}  // namespace zem::discriminant
