/*
 * Builds dense and symmetric matrices and does their arithmetic. A dense matrix keeps all its
 * cells row by row, while a symmetric one keeps its lower triangle, so loops that write a
 * symmetric matrix run j up to i and visit each shared cell once. The binary operators on two
 * symmetric matrices, or on one and a factor, copy the left operand and lean on the compound ones.
 * Sizes are checked by assert, so callers must match them themselves where asserts are compiled
 * out.
 */
#include "modules/common/algebra/matrix.hpp"

#include <functional>
#include <numeric>

namespace zem {

// The first row sets the column count; a later row of another length fails the assert. An empty
// list gives a 0 by 0 matrix.
Matrix::Matrix(std::initializer_list<std::initializer_list<double>> rows)
    : rows_(static_cast<int>(rows.size())),
      columns_(rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size())) {
    for (const auto& values : rows) {
        assert(std::ssize(values) == columns_);
        cells_.insert(cells_.end(), values.begin(), values.end());
    }
}

Matrix Matrix::identity(int order) {
    Matrix result(order, order);
    // The sized constructor leaves the cells at 0, so the diagonal is all that needs setting.
    for (int i = 0; i < order; ++i) {
        result(i, i) = 1;
    }
    return result;
}

std::vector<double> Matrix::column(int column) const {
    std::vector<double> values(rows_);
    for (int i = 0; i < rows_; ++i) {
        values[i] = (*this)(i, column);
    }
    return values;
}

// Delegation sizes the packed cells before they are filled. Values above the diagonal of `square`
// are not read, so an asymmetric input gives no sign of itself.
SymmetricMatrix::SymmetricMatrix(const Matrix& square) : SymmetricMatrix(square.rows()) {
    assert(square.rows() == square.columns());
    for (int i = 0; i < order_; ++i) {
        for (int j = 0; j <= i; ++j) {
            (*this)(i, j) = square(i, j);
        }
    }
}

void SymmetricMatrix::add_outer_product(std::span<const double> x, double weight) {
    assert(std::ssize(x) == order_);
    // Runs once for every case of a data pass, hence the walk along the packed rows.
    double* row = cells_.data();
    for (std::size_t i = 0; i < x.size(); ++i) {
        // With x = (1, 2) and weight 3 the packed cells gain 3, 6 and 12. A negative weight takes
        // a product away, as the sweep does.
        const double factor = weight * x[i];
        for (std::size_t j = 0; j <= i; ++j) {
            row[j] += factor * x[j];
        }
        // Packed row i holds i + 1 cells, so for order 3 the rows start at cells 0, 1 and 3.
        row += i + 1;
    }
}

SymmetricMatrix& SymmetricMatrix::operator+=(const SymmetricMatrix& other) {
    assert(order_ == other.order_);
    // Equal orders mean equal packed layouts, so adding cell by cell is enough. It also holds when
    // `other` is this matrix, as a cell is read before it is written.
    std::ranges::transform(cells_, other.cells_, cells_.begin(), std::plus{});
    return *this;
}

SymmetricMatrix& SymmetricMatrix::operator-=(const SymmetricMatrix& other) {
    assert(order_ == other.order_);
    std::ranges::transform(cells_, other.cells_, cells_.begin(), std::minus{});
    return *this;
}

SymmetricMatrix& SymmetricMatrix::operator*=(double factor) {
    for (double& cell : cells_) {
        cell *= factor;
    }
    return *this;
}

SymmetricMatrix SymmetricMatrix::select(std::span<const int> indexes) const {
    SymmetricMatrix result(static_cast<int>(indexes.size()));
    for (int i = 0; i < result.order(); ++i) {
        for (int j = 0; j <= i; ++j) {
            // The indexes need not ascend, because access works from either side of the diagonal:
            // (2, 0) gives the cells (2, 2), (0, 2) and (0, 0). An index may also repeat.
            result(i, j) = (*this)(indexes[i], indexes[j]);
        }
    }
    return result;
}

Matrix SymmetricMatrix::dense() const {
    Matrix result(order_, order_);
    for (int i = 0; i < order_; ++i) {
        // Runs over the full square, unlike the packed loops, so that both halves of the result
        // are filled.
        for (int j = 0; j < order_; ++j) {
            result(i, j) = (*this)(i, j);
        }
    }
    return result;
}

double SymmetricMatrix::trace() const {
    double sum = 0;
    for (int i = 0; i < order_; ++i) {
        sum += (*this)(i, i);
    }
    return sum;
}

SymmetricMatrix operator+(SymmetricMatrix a, const SymmetricMatrix& b) {
    a += b;
    return a;
}

SymmetricMatrix operator-(SymmetricMatrix a, const SymmetricMatrix& b) {
    a -= b;
    return a;
}

SymmetricMatrix operator*(SymmetricMatrix a, double factor) {
    a *= factor;
    return a;
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    assert(a.columns() == b.rows());
    Matrix product(a.rows(), b.columns());
    for (int i = 0; i < a.rows(); ++i) {
        const std::span<double> target = product.row(i);
        // With k outside j, the inner loop runs along one row of `product` and one of `b`, both
        // contiguous, and adds to cells that began at 0. A zero factor is not skipped, so an
        // infinity or NaN in `b` still reaches the result.
        for (int k = 0; k < a.columns(); ++k) {
            const double factor = a(i, k);
            const std::span<const double> source = b.row(k);
            for (std::size_t j = 0; j < target.size(); ++j) {
                target[j] += factor * source[j];
            }
        }
    }
    return product;
}

std::vector<double> operator*(const Matrix& a, std::span<const double> x) {
    std::vector<double> product(a.rows());
    for (int i = 0; i < a.rows(); ++i) {
        product[i] = dot(a.row(i), x);
    }
    return product;
}

std::vector<double> operator*(const SymmetricMatrix& a, std::span<const double> x) {
    assert(std::ssize(x) == a.order());
    std::vector<double> product(a.order());
    for (int i = 0; i < a.order(); ++i) {
        for (int j = 0; j < a.order(); ++j) {
            // Reading a shared cell from both sides is right here: each off-diagonal element
            // counts in two rows of the product, and `a` does not change.
            product[i] += a(i, j) * x[j];
        }
    }
    return product;
}

Matrix transpose(const Matrix& a) {
    Matrix result(a.columns(), a.rows());
    for (int i = 0; i < a.rows(); ++i) {
        for (int j = 0; j < a.columns(); ++j) {
            result(j, i) = a(i, j);
        }
    }
    return result;
}

Matrix kronecker(const Matrix& a, const Matrix& b) {
    Matrix product(a.rows() * b.rows(), a.columns() * b.columns());
    for (int i = 0; i < product.rows(); ++i) {
        for (int j = 0; j < product.columns(); ++j) {
            // The quotient picks the cell of `a` and the remainder that of `b`: with a 2 by 2 `b`,
            // cell (3, 1) is a(1, 0) * b(1, 1). An empty `b` makes the product empty, so nothing
            // is divided by 0.
            product(i, j) = a(i / b.rows(), j / b.columns()) * b(i % b.rows(), j % b.columns());
        }
    }
    return product;
}

SymmetricMatrix congruence(const Matrix& c, const SymmetricMatrix& a) {
    // C A is formed once; each cell is then a row of it times a row of C. The result is symmetric,
    // so its lower triangle suffices.
    const Matrix left = c * a.dense();
    SymmetricMatrix result(c.rows());
    for (int i = 0; i < c.rows(); ++i) {
        for (int j = 0; j <= i; ++j) {
            result(i, j) = dot(left.row(i), c.row(j));
        }
    }
    return result;
}

double quadratic_form(const SymmetricMatrix& a, std::span<const double> x) {
    assert(std::ssize(x) == a.order());
    double sum = 0;
    for (int i = 0; i < a.order(); ++i) {
        double below_diagonal = 0;
        for (int j = 0; j < i; ++j) {
            below_diagonal += a(i, j) * x[j];
        }
        // Each pair off the diagonal is visited once and doubled. For A with rows (2, 1) and (1,
        // 3) and x = (1, 2), the rows add 2 and 2 * (2 + 6) = 16, which makes 18.
        sum += x[i] * (2 * below_diagonal + a(i, i) * x[i]);
    }
    return sum;
}

double dot(std::span<const double> x, std::span<const double> y) {
    assert(x.size() == y.size());
    // The start value must be 0.0: its type is that of the running sum, and an integer 0 would cut
    // off the fractions. Empty spans give 0.
    return std::inner_product(x.begin(), x.end(), y.begin(), 0.0);
}

}  // namespace zem
