/*
 * Checks the accumulation of group means and sums of squares, the covariances and correlations
 * derived from them, and the means that stand in for missing values. Cases are added one at a
 * time, optionally with a number of copies, and statistics() then yields either a GroupStatistics
 * or a GroupFault. Reading the wrong alternative with std::get throws, so an unexpected outcome
 * fails the test.
 */
#include "modules/discriminant/stats/group_moments.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "modules/discriminant/stats/descriptives.hpp"
#include "modules/discriminant/stats/substitution_means.hpp"
#include "samples.hpp"

namespace zem::discriminant {
namespace {

// R: cov of the residuals of lm, cor, tapply(mean).
TEST(Descriptives, MatchR) {
    const GroupStatistics data = crabs().statistics();
    EXPECT_NEAR(pooled_covariances(data)(0, 1), 6.786426, 1e-6);
    EXPECT_NEAR(dsc_make_correlations(total_covariances(data))(0, 1), 0.9069876, 1e-7);

    const Sample women = pima();
    EXPECT_NEAR(women.statistics().group_means(0, women.variable("SKIN")), 27.76396, 1e-5);
}

// The groups are {1, 3} and {4, 4, 4, 8}: W = 2 + 12, B = 2 * 4 + 4 * 1.
TEST(GroupMoments, CountsCopiesAndKeepsItsDigitsFarFromZero) {
    // Squares of values near 1e9 are near 1e18, beyond the 2^53 up to which a double holds every
    // whole number. Summing raw squares would lose the small deviations being tested.
    constexpr double OFFSET = 1e9;
    GroupMoments moments(2, 1);
    moments.add(0, std::array{OFFSET + 1});
    // Three copies count as three cases, so group 1 has size 4 and the total mean is (1 + 3 + 3 *
    // 4 + 8) / 6 = 4 above the offset.
    moments.add(1, std::array{OFFSET + 4}, 3);
    moments.add(0, std::array{OFFSET + 3});
    moments.add(1, std::array{OFFSET + 8});
    const auto data = std::get<GroupStatistics>(moments.statistics());

    EXPECT_THAT(data.group_sizes, testing::ElementsAre(2, 4));
    EXPECT_DOUBLE_EQ(data.total_means[0], OFFSET + 4);
    EXPECT_DOUBLE_EQ(data.group_std_dev(0, 0), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(data.group_std_dev(1, 0), 2.0);
    EXPECT_DOUBLE_EQ(data.total_std_dev[0], std::sqrt(26.0 / 5));
    EXPECT_DOUBLE_EQ(pooled_covariances(data)(0, 0), 14.0 / 4);
    EXPECT_DOUBLE_EQ(total_covariances(data)(0, 0), 26.0 / 5);
}

TEST(GroupMoments, ReportsTheFirstFault) {
    const auto fault = [](const std::vector<double>& first, const std::vector<double>& second) {
        GroupMoments moments(2, 1);
        for (const double value : first) {
            moments.add(0, std::array{value});
        }
        for (const double value : second) {
            moments.add(1, std::array{value});
        }
        return std::get<GroupFault>(moments.statistics());
    };
    EXPECT_EQ(fault({}, {}), GroupFault::empty_group);
    // Group 0 has one case and group 1 none: the lower group decides. In the next line group 0 has
    // no variance, but the empty group is reported first.
    EXPECT_EQ(fault({1}, {}), GroupFault::single_case);
    EXPECT_EQ(fault({1, 1}, {}), GroupFault::empty_group);
    EXPECT_EQ(fault({1, 2}, {0.1, 0.1, 0.1}), GroupFault::zero_variance);
    // The value 1e200 is finite itself, but its square overflows a double.
    EXPECT_EQ(fault({1, 2}, {1, 1e200}), GroupFault::not_finite);
    EXPECT_EQ(fault({1, 2}, {1, std::nan("")}), GroupFault::not_finite);
}

TEST(SubstitutionMeans, WeighsCopiesAndLeavesOutHugeValues) {
    SubstitutionMeans means(3);
    means.add(0, 1);
    means.add(1, 7);
    means.add(1, -2e15);
    means.add(2, 5, 2);
    EXPECT_EQ(means.sparse_variable(), 1);

    means.add(0, 5, 3);
    means.add(1, 9);
    EXPECT_EQ(means.sparse_variable(), std::nullopt);
    // Variable 0 averages (1 + 3 * 5) / 4 = 4. Variable 1 averages (7 + 9) / 2 = 8, which holds
    // only because -2e15 was left out.
    EXPECT_THAT(means.means(), testing::ElementsAre(4, 8, 5));
}

}  // namespace
}  // namespace zem::discriminant
