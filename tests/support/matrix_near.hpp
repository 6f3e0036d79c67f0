/*
 * Compares two matrices for a test and reports the first difference, in shape or in a cell. A
 * symmetric matrix is expanded first and then goes through the same comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "modules/common/algebra/matrix.hpp"

namespace zem::test {

/// For EXPECT_TRUE: the same shape, and every cell within the tolerance.
inline testing::AssertionResult matrix_near(const Matrix& actual, const Matrix& expected,
                                            double tolerance = 1e-12) {
    // This must come before the loops, which index `expected` by the bounds of `actual`.
    if (actual.rows() != expected.rows() || actual.columns() != expected.columns()) {
        return testing::AssertionFailure() << "is " << actual.rows() << " x " << actual.columns();
    }
    for (int i = 0; i < actual.rows(); ++i) {
        for (int j = 0; j < actual.columns(); ++j) {
            // The negated <= makes a NaN on either side fail, where a plain > would let it pass.
            if (!(std::abs(actual(i, j) - expected(i, j)) <= tolerance)) {
                return testing::AssertionFailure() << "(" << i << ", " << j << ") is "
                                                   << actual(i, j) << ", not " << expected(i, j);
            }
        }
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult matrix_near(const SymmetricMatrix& actual, const Matrix& expected,
                                            double tolerance = 1e-12) {
    return matrix_near(actual.dense(), expected, tolerance);
}

}  // namespace zem::test
