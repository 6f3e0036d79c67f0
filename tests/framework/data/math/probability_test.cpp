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

TEST(FProbability, RoundsTheDegreesOfFreedomAndKeepsLargeOnes) {
    EXPECT_EQ(f_tail(2, 2.5, 9.4), f_tail(2, 3, 9));
    // With a million error df, F(3, df2) is all but chi-square on 3 df divided by 3.
    EXPECT_NEAR(f_tail(2, 3, 1e6), dat_chi_square_p(6, 3), 1e-6);
    EXPECT_GT(std::abs(f_tail(2, 3, 1e6) - f_tail(2, 3, 32000)), 1e-5);
    // R: pf(2, 3, 1e9, lower.tail = FALSE) and pf(1.05, 200, 5e6, lower.tail = FALSE).
    EXPECT_NEAR(f_tail(2, 3, 1e9), 0.111610225824495, 1e-9);
    EXPECT_NEAR(f_tail(1.05, 200, 5e6), 0.299758895749308, 1e-8);  // log-gammas near 4E7
}

TEST(FProbability, RefusesWhatIsNoFRatio) {
    EXPECT_FALSE(dat_f_probability(-1, 2, 3));
    EXPECT_FALSE(dat_f_probability(NOT_A_NUMBER, 2, 3));
    EXPECT_FALSE(dat_f_probability(1, 0.9, 3));
    EXPECT_FALSE(dat_f_probability(1, 2, 0.9));
    EXPECT_FALSE(dat_f_probability(1, INFINITE, 3));
}

// R: pchisq(x, df, lower.tail = FALSE).
TEST(ChiSquareP, MatchesRFromTheCentreToTheFarTailAndForManyDf) {
    const struct {
        double x;
        int df;
        double p;
    } rows[] = {
        {3.841459, 1, 0.0499999946531957},   {0.5, 1, 0.479500122186953},
        {23.20925, 10, 0.0100000039950742},  {12, 4, 0.0173512652366645},
        {2.5, 7, 0.927097065013474},         {30.5, 31, 0.491597696001077},
        {553.1268, 500, 0.0500000272461502}, {2500, 2304, 0.00240816552063319},
        {200, 10, 1.61393053369773e-37},     {1000, 2, 7.12457640674129e-218},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(dat_chi_square_p(row.x, row.df) / row.p, 1, 1e-9) << row.x << " on " << row.df;
    }
    EXPECT_EQ(dat_chi_square_p(INFINITE, 3), 0);
    EXPECT_EQ(dat_chi_square_p(0, 3), 1);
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
