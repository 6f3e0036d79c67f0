#include "modules/common/algebra/eigen.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace zem {
namespace {

constexpr int MAX_ITERATIONS = 300;

/// A = Q T Q' with T tridiagonal and Q orthogonal.
struct Tridiagonal {
    std::vector<double> diagonal;
    std::vector<double> coupling;  ///< element i is T(i, i + 1); the last one is 0
    Matrix basis;                  ///< Q
};

/// The unit vector u for which I - 2 u u' folds row i, left of the diagonal, into its last
/// element. That element changes sign, which avoids cancellation. Empty for a row of zeros.
std::optional<std::vector<double>> householder_vector(const SymmetricMatrix& a, int i) {
    double scale = 0;
    for (int j = 0; j < i; ++j) {
        scale += std::abs(a(i, j));
    }
    if (scale == 0) {
        return std::nullopt;
    }
    std::vector<double> u(a.order());
    for (int j = 0; j < i; ++j) {
        u[j] = a(i, j) / scale;
    }
    const double row_length = std::sqrt(dot(u, u));
    u[i - 1] += u[i - 1] < 0 ? -row_length : row_length;
    const double length = std::sqrt(dot(u, u));
    for (double& element : u) {
        element /= length;
    }
    return u;
}

/// A := P A P and Q := Q P, with P = I - 2 u u'.
void reflect(SymmetricMatrix& a, Matrix& basis, std::span<const double> u) {
    std::vector<double> w = a * u;
    const double along_u = dot(u, w);
    for (int i = 0; i < a.order(); ++i) {
        w[i] -= along_u * u[i];
        for (int j = 0; j <= i; ++j) {
            a(i, j) -= 2 * (u[i] * w[j] + w[i] * u[j]);
        }
    }
    for (int i = 0; i < a.order(); ++i) {
        const double projection = dot(basis.row(i), u);
        for (int j = 0; j < a.order(); ++j) {
            basis(i, j) -= 2 * projection * u[j];
        }
    }
}

/// Householder's reduction, from the last row upwards.
Tridiagonal dsc_reduce_tridiagonal(SymmetricMatrix a) {
    const int order = a.order();
    Tridiagonal t{.diagonal = {}, .coupling = {}, .basis = Matrix::identity(order)};
    for (int i = order - 1; i >= 2; --i) {
        if (const auto u = householder_vector(a, i)) {
            reflect(a, t.basis, *u);
        }
    }
    for (int i = 0; i < order; ++i) {
        t.diagonal.push_back(a(i, i));
        t.coupling.push_back(i + 1 < order ? a(i, i + 1) : 0);
    }
    return t;
}

/// The last row of the block that starts at `first` and has no negligible coupling.
int block_end(const Tridiagonal& t, int first) {
    int last = first;
    for (; last + 1 < std::ssize(t.diagonal); ++last) {
        const double neighbours = std::abs(t.diagonal[last]) + std::abs(t.diagonal[last + 1]);
        if (std::abs(t.coupling[last]) + neighbours == neighbours) {
            break;
        }
    }
    return last;
}

/// The eigenvalue of the block's leading 2 x 2 corner that is nearer to its first element.
double wilkinson_shift(const Tridiagonal& t, int first) {
    const double gap = (t.diagonal[first + 1] - t.diagonal[first]) / (2 * t.coupling[first]);
    const double root = std::hypot(gap, 1.0);
    return t.diagonal[first] - t.coupling[first] / (gap < 0 ? gap - root : gap + root);
}

/// Turns the plane (i, i + 1), in Q and in the 2 x 2 block of T.
void rotate(Tridiagonal& t, int i, double sine, double cosine) {
    const double mix = (t.diagonal[i] - t.diagonal[i + 1]) * sine + 2 * cosine * t.coupling[i];
    t.diagonal[i] -= sine * mix;
    t.diagonal[i + 1] += sine * mix;
    t.coupling[i] = cosine * mix - t.coupling[i];
    for (int row = 0; row < t.basis.rows(); ++row) {
        const double left = t.basis(row, i);
        const double right = t.basis(row, i + 1);
        t.basis(row, i) = cosine * left - sine * right;
        t.basis(row, i + 1) = sine * left + cosine * right;
    }
}

/// One QL step with an implicit shift: the first rotation makes a bulge beside the band, and the
/// others chase it up and out of the block.
void ql_step(Tridiagonal& t, int first, int last) {
    t.coupling[last] = 0;
    double bulge = t.coupling[last - 1];
    double anchor = t.diagonal[last] - wilkinson_shift(t, first);
    for (int i = last - 1; i >= first; --i) {
        const double radius = std::hypot(bulge, anchor);
        if (radius == 0) {
            return;  // the block has split
        }
        if (i + 1 < last) {
            t.coupling[i + 1] = radius;
        }
        const double sine = bulge / radius;
        const double cosine = anchor / radius;
        rotate(t, i, sine, cosine);
        if (i > first) {
            anchor = t.coupling[i];
            bulge = sine * t.coupling[i - 1];
            t.coupling[i - 1] *= cosine;
        }
    }
}

/// Makes T diagonal. False when an eigenvalue does not settle.
bool dsc_solve_ql(Tridiagonal& t) {
    for (int first = 0; first < std::ssize(t.diagonal); ++first) {
        int iterations = 0;
        for (int last = block_end(t, first); last > first; last = block_end(t, first)) {
            if (++iterations > MAX_ITERATIONS) {
                return false;
            }
            ql_step(t, first, last);
        }
    }
    return true;
}

EigenSystem in_descending_order(const Tridiagonal& t) {
    const int order = t.basis.rows();
    std::vector<int> source(order);
    std::iota(source.begin(), source.end(), 0);
    std::ranges::stable_sort(source, [&](int i, int j) { return t.diagonal[i] > t.diagonal[j]; });

    EigenSystem system{.values = {}, .vectors = Matrix(order, order)};
    for (int j = 0; j < order; ++j) {
        system.values.push_back(t.diagonal[source[j]]);
        for (int i = 0; i < order; ++i) {
            system.vectors(i, j) = t.basis(i, source[j]);
        }
    }
    return system;
}

bool all_finite(std::span<const double> values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

}  // namespace

std::optional<EigenSystem> symmetric_eigen(const SymmetricMatrix& a, EigenOrder order) {
    Tridiagonal t = dsc_reduce_tridiagonal(a);
    if (!dsc_solve_ql(t) || !all_finite(t.diagonal)) {
        return std::nullopt;
    }
    if (order == EigenOrder::as_found) return EigenSystem{t.diagonal, t.basis};
    return in_descending_order(t);
}

}  // namespace zem
