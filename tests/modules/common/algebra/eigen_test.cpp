/*
 * Compares eigenvalues and eigenvectors with roots known in closed form. The decomposition helper
 * checks the values first and then that the vectors are orthonormal and turn the matrix into a
 * diagonal one. Roots are expected from largest to smallest, equal roots in the order of their
 * variables, and no result at all for values that are not finite.
 */
#include "modules/common/algebra/eigen.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "tests/support/matrix_near.hpp"

namespace zem {
namespace {

using test::matrix_near;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// Expects `values` in descending order, since they are compared by position and also build the
// diagonal. The columns of system.vectors are the eigenvectors, so their transpose V' gives V' A V
// = diagonal. Pass a tolerance in the scale of the matrix; the check of V' V against the identity
// has none, because unit vectors do not depend on scale.
void expect_decomposition(const SymmetricMatrix& a, const std::vector<double>& values,
                          double tolerance) {
    const EigenSystem system = symmetric_eigen(a).value();
    EXPECT_THAT(system.values, Pointwise(DoubleNear(tolerance), values));

    Matrix diagonal(a.order(), a.order());
    for (int i = 0; i < a.order(); ++i) {
        diagonal(i, i) = values[i];
    }
    const Matrix rows = transpose(system.vectors);
    EXPECT_TRUE(matrix_near(congruence(rows, a), diagonal, tolerance));
    EXPECT_TRUE(matrix_near(rows * system.vectors, Matrix::identity(a.order())));
}

TEST(SymmetricEigen, SolvesRossersMatrixWithItsZeroDoubleAndCloseRoots) {
    const SymmetricMatrix rosser(Matrix{{611, 196, -192, 407, -8, -52, -49, 29},
                                        {196, 899, 113, -192, -71, -43, -8, -44},
                                        {-192, 113, 899, 196, 61, 49, 8, 52},
                                        {407, -192, 196, 611, 8, 44, 59, -23},
                                        {-8, -71, 61, 8, 411, -599, 208, 208},
                                        {-52, -43, 49, 44, -599, 411, 208, 208},
                                        {-49, -8, 8, 59, 208, 208, 99, -911},
                                        {29, -44, 52, -23, 208, 208, -911, 99}});
    // The roots lie close together: 1020.049, 1020 and 1019.902 at the top, then 1000 twice, 0.098
    // beside 0, and -1020.049.
    const double outer = 10 * std::sqrt(10405);
    const double inner = 100 * std::sqrt(26);
    expect_decomposition(rosser, {outer, 1020, 510 + inner, 1000, 1000, 510 - inner, 0, -outer},
                         1e-10);
}

TEST(SymmetricEigen, SolvesTheMatrixOfMinimaAtAnyScale) {
    constexpr int ORDER = 40;
    // Squares of elements near 1e200 overflow a double and those near 1e-200 vanish, so the solver
    // must not form them unscaled.
    for (const double scale : {1e-200, 1.0, 1e200}) {
        SymmetricMatrix a(ORDER);
        std::vector<double> values;
        for (int i = 0; i < ORDER; ++i) {
            for (int j = 0; j <= i; ++j) {
                // Element (i, j) is the smaller of the two indices plus 1, so one triangle is
                // enough to state it.
                a(i, j) = scale * (j + 1);
            }
            // The angle grows with i but stays below a right angle, so the roots come out in
            // descending order as the helper needs.
            const double sine = std::sin((2 * i + 1) * std::numbers::pi / (4 * ORDER + 2));
            values.push_back(scale / (4 * sine * sine));
        }
        expect_decomposition(a, values, scale * 1e-10);
    }
}

TEST(SymmetricEigen, KeepsTheOrderOfEqualRoots) {
    const auto system = symmetric_eigen(SymmetricMatrix(Matrix{{1, 0, 0}, {0, 5, 0}, {0, 0, 1}}));
    EXPECT_THAT(system.value().values, ElementsAre(5, 1, 1));
    // Any rotation of the two vectors for root 1 would be as valid; the test pins variable 0
    // before variable 2.
    EXPECT_TRUE(matrix_near(system.value().vectors, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}));
}

TEST(SymmetricEigen, RefusesValuesThatAreNotFinite) {
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        // Orders 1 to 3 are tried, the last with the bad value in the far corner, away from the
        // diagonal and its neighbours.
        EXPECT_FALSE(symmetric_eigen(SymmetricMatrix(Matrix{{bad}})));
        EXPECT_FALSE(symmetric_eigen(SymmetricMatrix(Matrix{{1, bad}, {bad, 1}})));
        EXPECT_FALSE(symmetric_eigen(SymmetricMatrix(Matrix{{1, 0, bad}, {0, 1, 0}, {bad, 0, 1}})));
    }
}

}  // namespace
}  // namespace zem
