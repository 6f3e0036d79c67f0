/*
 * Factors small matrices whose factor, inverse or solution is known exactly and compares the
 * results within tolerances. The local helper takes semi-definite matrices and lets a test read
 * the nullity, whereas of_full_rank gives no value for a singular one. Matrices that are
 * indefinite or hold a value that is not finite must yield an empty optional.
 */
#include "modules/common/algebra/cholesky.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "tests/support/matrix_near.hpp"

namespace zem {
namespace {

using test::matrix_near;
using testing::DoubleNear;
using testing::Pointwise;

constexpr double TOLERANCE = 1e-10;

/// Wilson's matrix: ill-conditioned, with determinant 1 and an inverse of whole numbers.
const SymmetricMatrix WILSON(Matrix{{5, 7, 6, 5}, {7, 10, 8, 7}, {6, 8, 10, 9}, {5, 7, 9, 10}});
const Matrix WILSON_INVERSE{
    {68, -41, -17, 10}, {-41, 25, 10, -6}, {-17, 10, 5, -3}, {10, -6, -3, 2}};

std::optional<Cholesky> factor(const Matrix& a) {
    return Cholesky::of(SymmetricMatrix(a), TOLERANCE);
}

TEST(Cholesky, FactorsATextbookMatrix) {
    const Cholesky c = factor({{4, 12, -16}, {12, 37, -43}, {-16, -43, 98}}).value();
    EXPECT_TRUE(matrix_near(c.lower(), {{2, 0, 0}, {6, 1, 0}, {-8, 5, 3}}));
    EXPECT_TRUE(matrix_near(c.inverse_lower() * c.lower(), Matrix::identity(3)));
    // The determinant is the squared product of the factor's diagonal: (2 * 1 * 3)^2 = 36.
    EXPECT_NEAR(c.log_determinant(), std::log(36), 1e-13);
}

TEST(Cholesky, SolvesAndInvertsWilsonsMatrix) {
    const Cholesky c = Cholesky::of_full_rank(WILSON, TOLERANCE).value();
    EXPECT_TRUE(matrix_near(c.inverse(), WILSON_INVERSE, 1e-10));
    EXPECT_THAT(c.solve(std::vector<double>{57, 79, 88, 86}),
                Pointwise(DoubleNear(1e-10), {1.0, 2.0, 3.0, 4.0}));
}

TEST(Cholesky, DoesNotMindTheUnitsOfTheVariables) {
    // The scaled diagonal runs from 5e-40 to 1e31, so a tolerance held against raw pivots would
    // drop variables here. Scaling the inverse by the same units again cancels them and must bring
    // back the whole numbers.
    const Matrix units{{1e-20, 0, 0, 0}, {0, 1e15, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1e-9}};
    const Cholesky c = Cholesky::of_full_rank(congruence(units, WILSON), TOLERANCE).value();
    EXPECT_TRUE(matrix_near(congruence(units, c.inverse()), WILSON_INVERSE, 1e-9));
}

TEST(Cholesky, LeavesOutAVariableThatIsAMultipleOfAnother) {
    const Matrix singular{{2, 0.2, 1}, {0.2, 0.02, 0.1}, {1, 0.1, 1}};
    const Cholesky c = factor(singular).value();
    EXPECT_EQ(c.nullity(), 1);
    // Row 2 is a tenth of row 1, so it gets zeros, and the other two rows hold the inverse of {{2,
    // 1}, {1, 1}}.
    EXPECT_TRUE(matrix_near(c.inverse(), {{1, 0, -1}, {0, 0, 0}, {-1, 0, 2}}));
    EXPECT_THAT(c.solve(std::vector{3.0, 0.3, 2.0}), Pointwise(DoubleNear(1e-12), {1.0, 0.0, 1.0}));
    EXPECT_FALSE(Cholesky::of_full_rank(SymmetricMatrix(singular), TOLERANCE));
    EXPECT_EQ(factor({{0, 0}, {0, 1}}).value().nullity(), 1);
}

TEST(Cholesky, RefusesWhatIsNotSemiDefinite) {
    // Taking out the first pivot leaves 1 - 2 * 2 = -3. In the next matrix a zero pivot has a
    // nonzero value beside it, unlike the row of zeros accepted above.
    EXPECT_FALSE(factor({{1, 2}, {2, 1}}));
    EXPECT_FALSE(factor({{0, 1}, {1, 5}}));
    EXPECT_FALSE(factor({{1, 0}, {std::nan(""), 1}}));
    EXPECT_FALSE(factor({{1, 0}, {0, std::numeric_limits<double>::infinity()}}));
}

}  // namespace
}  // namespace zem
