/*
 * Sweeps a matrix of cross products in place to get a regression, then undoes the sweeps, and
 * checks which pivots are refused.
 */
#include "modules/common/algebra/sweep.hpp"

#include <gtest/gtest.h>

#include "tests/support/matrix_near.hpp"

namespace zem {
namespace {

using test::matrix_near;

/// Cross products of (1, x, y) for the points (0, 1), (1, 3), (2, 2): the line is 1.5 + 0.5 x.
const Matrix CROSS_PRODUCTS{{3, 3, 6}, {3, 5, 7}, {6, 7, 14}};

TEST(Sweep, GivesTheRegressionAndCanBeUndoneInAnyOrder) {
    SymmetricMatrix m(CROSS_PRODUCTS);
    ASSERT_TRUE(dsc_sweep_in(m, 0, 1e-12));
    ASSERT_TRUE(dsc_sweep_in(m, 1, 1e-12));
    // The last column holds intercept 1.5 and slope 0.5, and the corner the residual sum of
    // squares, 14 - 1.5 * 6 - 0.5 * 7 = 1.5. The swept block is the negated inverse.
    EXPECT_TRUE(matrix_near(m, {{-5.0 / 6, 0.5, 1.5}, {0.5, -0.5, 0.5}, {1.5, 0.5, 1.5}}));

    dsc_sweep_out(m, 0);
    EXPECT_NEAR(m(1, 2), 7.0 / 5, 1e-12) << "the line through the origin";
    dsc_sweep_out(m, 1);
    EXPECT_TRUE(matrix_near(m, CROSS_PRODUCTS));
}

TEST(Sweep, RefusesASmallZeroOrSweptPivotAndChangesNothing) {
    SymmetricMatrix m(Matrix{{1, 2}, {2, 4}});
    EXPECT_FALSE(dsc_sweep_in(m, 0, 1.5));
    ASSERT_TRUE(dsc_sweep_in(m, 0, 1));
    // Sweeping the first pivot left 4 - 2 * 2 = 0 here and -1 in its own place. Neither passes
    // even a threshold of 0, although a pivot equal to a threshold of 1 did.
    EXPECT_FALSE(dsc_sweep_in(m, 1, 0));
    EXPECT_FALSE(dsc_sweep_in(m, 0, 0));
    EXPECT_TRUE(matrix_near(m, {{-1, 2}, {2, 0}}));
}

}  // namespace
}  // namespace zem
