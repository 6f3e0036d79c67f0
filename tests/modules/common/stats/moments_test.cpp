/*
 * Checks that means and sums of squares and cross-products stay exact under large offsets, case
 * weights and merging.
 */
#include "modules/common/stats/moments.hpp"

#include <gmock/gmock.h>

#include "tests/support/matrix_near.hpp"

namespace zem {
namespace {

using test::matrix_near;
using testing::DoubleNear;
using testing::Pointwise;

TEST(Moments, LosesNoDigitsFarFromZero) {
    Moments moments(2);
    // The deviations from the mean 10 are -6, -3, 3 and 6, whose squares sum to 90.
    for (const double x : {4, 7, 13, 16}) {
        moments.add(std::vector{1e9 + x, -2 * x});
    }
    EXPECT_THAT(moments.means(), Pointwise(DoubleNear(1e-6), {1e9 + 10, -20.0}));
    EXPECT_TRUE(matrix_near(moments.sscp(), {{90, -180}, {-180, 360}}, 1e-5));
}

TEST(Moments, CountsCopiesAndMergedStreams) {
    Moments first(2);
    // A weight of zero must leave no trace of the 99s.
    first.add(std::vector{99.0, 99.0}, 0);
    first.add(std::vector{1.0, 0.0}, 3);
    Moments second(2);
    second.add(std::vector{2.0, 4.0});
    second.add(std::vector{5.0, 1.0});

    Moments all(2);
    // Merging an empty stream into an empty one comes first, where a mean taken over the joint
    // count would be 0 / 0.
    for (const Moments& part : {Moments(2), first, second}) {
        all.merge(part);
    }
    EXPECT_EQ(all.count(), 5);
    EXPECT_THAT(all.means(), Pointwise(DoubleNear(1e-14), {2.0, 1.0}));
    EXPECT_TRUE(matrix_near(all.sscp(), {{12, 3}, {3, 12}}));
}

}  // namespace
}  // namespace zem
