#include "framework/data/math/probability.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include "tests/support/awkward_values.hpp"

namespace zem {
namespace {

using test::INFINITE;
using test::NOT_A_NUMBER;

double f_tail(double f, double df1, double df2) {
    return dat_f_probability(f, df1, df2).value();
}

TEST(FProbability, MatchesTabulatedCriticalValues) {
    EXPECT_NEAR(f_tail(4.964603, 1, 10), 0.05, 1e-7);
    EXPECT_NEAR(f_tail(3.325835, 5, 10), 0.05, 1e-7);
    EXPECT_NEAR(f_tail(4.938193, 3, 20), 0.01, 1e-7);
}

TEST(FProbability, MatchesClosedFormsFarIntoTheTail) {
    for (const double f : {0.001, 0.5, 1.0, 3.0, 40.0, 300.0}) {
        EXPECT_NEAR(f_tail(f, 1, 1), 1 - 2 * std::atan(std::sqrt(f)) / std::numbers::pi, 1e-13);
        for (const double df2 : {1.0, 7.0, 500.0, 32000.0}) {
            const double exact = std::pow(1 + 2 * f / df2, -df2 / 2);
            EXPECT_NEAR(f_tail(f, 2, df2) / exact, 1, 1e-9) << f << " with df2 " << df2;
        }
    }
    EXPECT_NEAR(f_tail(1, 32000, 32000), 0.5, 1e-9);
    EXPECT_EQ(f_tail(0, 3, 4), 1);
    EXPECT_EQ(f_tail(INFINITE, 3, 4), 0);
}

TEST(FProbability, RoundsAndCapsTheDegreesOfFreedom) {
    EXPECT_EQ(f_tail(2, 2.5, 9.4), f_tail(2, 3, 9));
    EXPECT_EQ(f_tail(2, 3, 1e30), f_tail(2, 3, 32000));
}

TEST(FProbability, RefusesWhatIsNoFRatio) {
    EXPECT_FALSE(dat_f_probability(-1, 2, 3));
    EXPECT_FALSE(dat_f_probability(NOT_A_NUMBER, 2, 3));
    EXPECT_FALSE(dat_f_probability(1, 0.9, 3));
    EXPECT_FALSE(dat_f_probability(1, 2, 0.9));
    EXPECT_FALSE(dat_f_probability(1, INFINITE, 3));
}

TEST(ChiSquareP, MatchesTabulatedCriticalValuesToFourDecimals) {
    EXPECT_NEAR(dat_chi_square_p(3.841459, 1), 0.05, 5e-5);
    EXPECT_NEAR(dat_chi_square_p(23.20925, 10), 0.01, 5e-5);
    EXPECT_EQ(dat_chi_square_p(5, 0), 1);
    EXPECT_EQ(dat_chi_square_p(-5, 2), 1);
    EXPECT_TRUE(std::isnan(dat_chi_square_p(NOT_A_NUMBER, 2)));
}

TEST(IncompleteBeta, IsABinomialTail) {
    // P(at least 2 of 4) = 1 - (1 - x)^4 - 4 x (1 - x)^3
    EXPECT_NEAR(dat_incomplete_beta(2, 3, 0.1), 0.0523, 1e-14);
    EXPECT_NEAR(dat_incomplete_beta(2, 3, 0.9), 0.9963, 1e-14);
    EXPECT_EQ(dat_incomplete_beta(2, 3, -0.1), 1);
}

TEST(NormalTail, MatchesTablesAndEndsAtItsCutOffs) {
    EXPECT_NEAR(dat_normal_tail(1.96, Tail::upper), 0.024997895148220, 1e-14);
    EXPECT_NEAR(dat_normal_tail(1.96, Tail::lower), 0.975002104851780, 1e-14);
    EXPECT_NEAR(dat_normal_tail(-8, Tail::lower), 6.220960574e-16, 1e-24);
    EXPECT_EQ(dat_normal_tail(7.1, Tail::lower), 1);
    EXPECT_EQ(dat_normal_tail(18.7, Tail::upper), 0);
}

}  // namespace
}  // namespace zem
