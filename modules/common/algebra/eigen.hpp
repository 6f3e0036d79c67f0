#pragma once

#include <optional>
#include <vector>

#include "modules/common/algebra/matrix.hpp"

namespace zem {

enum class EigenOrder { descending, as_found };

struct EigenSystem {
    std::vector<double> values;
    Matrix vectors;  ///< column j is the unit eigenvector of values[j]
};

/// Eigenvalues and vectors by Householder reduction and QL iteration with implicit shifts.
/// Empty when a value is not finite or an eigenvalue needs more than 300 iterations.
std::optional<EigenSystem> symmetric_eigen(const SymmetricMatrix& a,
                                           EigenOrder order = EigenOrder::descending);

}  // namespace zem
