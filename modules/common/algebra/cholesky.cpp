/*
 * Factors a symmetric matrix into a lower triangle times its transpose, and solves, inverts and
 * takes the log determinant from that triangle. Semi-definite matrices are accepted: a column that
 * depends on earlier ones is skipped, counted in the nullity and known afterwards by its zero
 * diagonal element. Callers that need every pivot use of_full_rank.
 */
#include "modules/common/algebra/cholesky.hpp"

#include <cassert>
#include <cmath>

namespace zem {
namespace {

/// What is left of A(i, j), j <= i, once the columns of L before j are taken out.
double residual(const SymmetricMatrix& a, const Matrix& lower, int i, int j) {
    return a(i, j) - dot(lower.row(i).first(j), lower.row(j).first(j));
}

/// Below a zero pivot a semi-definite matrix has nothing left (Cauchy-Schwarz inequality).
bool column_vanishes(const SymmetricMatrix& a, const Matrix& lower, int j, double tolerance) {
    for (int i = j + 1; i < a.order(); ++i) {
        const double bound = std::sqrt(tolerance * a(j, j)) * std::sqrt(a(i, i));
        // Written as a negation so that a residual that is not a number counts as not vanishing.
        if (!(std::abs(residual(a, lower, i, j)) <= bound)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Cholesky> Cholesky::of(const SymmetricMatrix& a, double tolerance) {
    Cholesky factor;
    Matrix& lower = factor.lower_;
    lower = Matrix(a.order(), a.order());
    for (int j = 0; j < a.order(); ++j) {
        const double pivot = residual(a, lower, j, j);
        // The tolerance is relative to the original diagonal element, so that the scale of a
        // variable does not matter.
        const double negligible = tolerance * std::abs(a(j, j));
        // Rows (1, 2) and (2, 1) leave a second pivot of 1 - 4 = -3, so the matrix is indefinite
        // and has no factor.
        if (!std::isfinite(pivot) || pivot < -negligible) {
            return std::nullopt;
        }
        // Rows (1, 1) and (1, 1) leave a second pivot of 0, which raises the nullity to 1.
        if (pivot <= negligible) {
            if (!column_vanishes(a, lower, j, tolerance)) {
                return std::nullopt;
            }
            ++factor.nullity_;
            continue;
        }
        lower(j, j) = std::sqrt(pivot);
        for (int i = j + 1; i < a.order(); ++i) {
            lower(i, j) = residual(a, lower, i, j) / lower(j, j);
        }
    }
    return factor;
}

std::optional<Cholesky> Cholesky::of_full_rank(const SymmetricMatrix& a, double tolerance) {
    auto factor = of(a, tolerance);
    if (factor && factor->nullity() > 0) {
        return std::nullopt;
    }
    return factor;
}

std::vector<double> Cholesky::solve(std::span<const double> b) const {
    const int order = lower_.rows();
    assert(std::ssize(b) == order);
    std::vector<double> x(order);
    // Forward substitution through L. A skipped variable keeps its initial 0.
    for (int i = 0; i < order; ++i) {
        if (lower_(i, i) > 0) {
            x[i] = (b[i] - dot(lower_.row(i).first(i), std::span(x).first(i))) / lower_(i, i);
        }
    }
    // Back substitution through the transpose of L, in place: once x[i] is final, its share is
    // taken from all earlier elements.
    for (int i = order - 1; i >= 0; --i) {
        x[i] = lower_(i, i) > 0 ? x[i] / lower_(i, i) : 0;
        for (int j = 0; j < i; ++j) {
            x[j] -= lower_(i, j) * x[i];
        }
    }
    return x;
}

// The inverse is the transpose of L^-1 times L^-1, summed here as outer products of the rows of
// L^-1. For a singular matrix the skipped rows and columns are left out of the inversion.
SymmetricMatrix Cholesky::inverse() const {
    const Matrix root = inverse_lower();
    SymmetricMatrix result(root.rows());
    for (int i = 0; i < root.rows(); ++i) {
        result.add_outer_product(root.row(i));
    }
    return result;
}

Matrix Cholesky::inverse_lower() const {
    const int order = lower_.rows();
    Matrix result(order, order);
    for (int i = 0; i < order; ++i) {
        if (lower_(i, i) == 0) {
            continue;
        }
        for (int j = 0; j <= i; ++j) {
            // Solves L times column j = unit vector j, one row at a time, so the rows above must
            // be finished first.
            double rest = i == j ? 1 : 0;
            for (int k = j; k < i; ++k) {
                rest -= lower_(i, k) * result(k, j);
            }
            result(i, j) = rest / lower_(i, i);
        }
    }
    return result;
}

// A diagonal of 2 and 3 gives 2 (ln 2 + ln 3) = ln 36. A skipped column would bring in the
// logarithm of 0, hence the demand for full rank.
double Cholesky::log_determinant() const {
    assert(nullity_ == 0);
    double sum = 0;
    for (int i = 0; i < lower_.rows(); ++i) {
        sum += std::log(lower_(i, i));
    }
    return 2 * sum;
}

}  // namespace zem
