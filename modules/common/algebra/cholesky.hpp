#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"

namespace zem {

/// A = L L' for a positive semi-definite A (Healy 1968, Applied Statistics algorithms AS 6, AS 7).
class Cholesky {
public:
    /// A pivot whose size is at most `tolerance` times its own diagonal element of A counts as
    /// zero, so the verdict does not depend on the units of the variables. Empty when A is not
    /// positive semi-definite or holds a value that is not finite.
    static std::optional<Cholesky> of(const SymmetricMatrix& a, double tolerance);

    /// As `of`, but also empty when a pivot is zero.
    static std::optional<Cholesky> of_full_rank(const SymmetricMatrix& a, double tolerance);

    /// The number of zero pivots.
    int nullity() const { return nullity_; }

    /// The lower triangle L; a zero pivot has a zero column.
    const Matrix& lower() const { return lower_; }

    /// x with A x = b. The elements at zero pivots are 0.
    std::vector<double> solve(std::span<const double> b) const;

    /// The inverse of A; a zero pivot gives a zero row and column.
    SymmetricMatrix inverse() const;

    /// The inverse of L; a zero pivot gives a zero row and column.
    Matrix inverse_lower() const;

    /// ln det A. Needs full rank.
    double log_determinant() const;

private:
    Cholesky() = default;

    Matrix lower_;
    int nullity_ = 0;
};

}  // namespace zem
