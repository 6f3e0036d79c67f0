/*
 * Checks matrix products, sums and selections against results in whole numbers that can be worked
 * out by hand. Two shared constants, one rectangular and one symmetric, feed both tests.
 */
#include "modules/common/algebra/matrix.hpp"

#include <gmock/gmock.h>

#include "tests/support/matrix_near.hpp"

namespace zem {
namespace {

using test::matrix_near;
using testing::ElementsAre;

const Matrix WIDE{{1, 2, 3}, {4, 5, 6}};
const SymmetricMatrix SYMMETRIC(Matrix{{2, 1, 0}, {1, 3, -1}, {0, -1, 4}});

TEST(Matrix, Products) {
    const std::vector<double> x{1, 2, 3};
    EXPECT_TRUE(matrix_near(WIDE * transpose(WIDE), {{14, 32}, {32, 77}}));
    EXPECT_THAT(WIDE * x, ElementsAre(14, 32));
    EXPECT_THAT(SYMMETRIC * x, ElementsAre(4, 4, 10));
    // The product above is {4, 4, 10}, so the form is 1 * 4 + 2 * 4 + 3 * 10 = 42.
    EXPECT_EQ(quadratic_form(SYMMETRIC, x), 42);
    EXPECT_TRUE(matrix_near(congruence(WIDE, SYMMETRIC), {{42, 96}, {96, 231}}));
    EXPECT_TRUE(
        matrix_near(kronecker({{1, -1}}, WIDE), {{1, 2, 3, -1, -2, -3}, {4, 5, 6, -4, -5, -6}}));
}

TEST(SymmetricMatrix, SumsAndSelections) {
    SymmetricMatrix sum = SYMMETRIC * 3 - SYMMETRIC;
    // Adds 10 * x * x' to twice the matrix: element (0, 1) becomes 2 * 1 + 10 * 1 * 2 = 22.
    sum.add_outer_product(std::vector<double>{1, 2, 3}, 10);
    EXPECT_TRUE(matrix_near(sum, {{14, 22, 30}, {22, 46, 58}, {30, 58, 98}}));
    // The selection follows the order of the indices given, so variable 2 comes first.
    EXPECT_TRUE(matrix_near(sum.select(std::vector{2, 0}), {{98, 30}, {30, 14}}));
    EXPECT_EQ((sum + SYMMETRIC).trace(), 167);
}

}  // namespace
}  // namespace zem
