#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace zem {

/// A small dense matrix, indexed from 0 and stored row by row.
class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int columns)
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows) * columns) {}
    Matrix(std::initializer_list<std::initializer_list<double>> rows);

    static Matrix identity(int order);

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    double& operator()(int row, int column) { return cells_[index(row, column)]; }
    double operator()(int row, int column) const { return cells_[index(row, column)]; }

    std::span<double> row(int row) { return std::span(cells_).subspan(start(row), columns_); }
    std::span<const double> row(int row) const {
        return std::span(cells_).subspan(start(row), columns_);
    }
    std::vector<double> column(int column) const;

private:
    std::size_t start(int row) const {
        assert(row >= 0 && row < rows_);
        return static_cast<std::size_t>(row) * columns_;
    }
    std::size_t index(int row, int column) const {
        assert(column >= 0 && column < columns_);
        return start(row) + column;
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<double> cells_;
};

/// A symmetric matrix, indexed from 0 and stored as its lower triangle row by row.
/// (i, j) and (j, i) are one cell: a loop that updates cells must visit only one of them.
class SymmetricMatrix {
public:
    SymmetricMatrix() = default;
    explicit SymmetricMatrix(int order) : order_(order), cells_(packed_size(order)) {}
    /// From the lower triangle of a square matrix.
    explicit SymmetricMatrix(const Matrix& square);

    static constexpr std::size_t packed_size(int order) {
        return static_cast<std::size_t>(order) * (order + 1) / 2;
    }

    int order() const { return order_; }

    double& operator()(int i, int j) { return cells_[index(i, j)]; }
    double operator()(int i, int j) const { return cells_[index(i, j)]; }

    /// A += weight * x x'.
    void add_outer_product(std::span<const double> x, double weight = 1.0);

    SymmetricMatrix& operator+=(const SymmetricMatrix& other);
    SymmetricMatrix& operator-=(const SymmetricMatrix& other);
    SymmetricMatrix& operator*=(double factor);

    /// The rows and columns named, in that order.
    SymmetricMatrix select(std::span<const int> indexes) const;
    Matrix dense() const;
    double trace() const;

private:
    std::size_t index(int i, int j) const {
        assert(i >= 0 && j >= 0 && i < order_ && j < order_);
        return packed_size(std::max(i, j)) + std::min(i, j);
    }

    int order_ = 0;
    std::vector<double> cells_;
};

SymmetricMatrix operator+(SymmetricMatrix a, const SymmetricMatrix& b);
SymmetricMatrix operator-(SymmetricMatrix a, const SymmetricMatrix& b);
SymmetricMatrix operator*(SymmetricMatrix a, double factor);

Matrix operator*(const Matrix& a, const Matrix& b);
std::vector<double> operator*(const Matrix& a, std::span<const double> x);
std::vector<double> operator*(const SymmetricMatrix& a, std::span<const double> x);
Matrix transpose(const Matrix& a);

/// The Kronecker product: b's index varies fastest.
Matrix kronecker(const Matrix& a, const Matrix& b);

/// C A C'.
SymmetricMatrix congruence(const Matrix& c, const SymmetricMatrix& a);

/// x' A x.
double quadratic_form(const SymmetricMatrix& a, std::span<const double> x);

double dot(std::span<const double> x, std::span<const double> y);

}  // namespace zem
