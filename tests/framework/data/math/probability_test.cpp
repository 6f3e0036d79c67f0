/*
 * Compares the F, beta and normal probabilities with tables, closed forms and values from R. Large
 * probabilities are compared by difference. Small ones are divided by the exact value first, so
 * that the tolerance applies to their digits and a result of 0 cannot pass. Arguments outside the
 * domain of F must yield no value.
 */
#include "framework/data/math/probability.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include "tests/support/awkward_values.hpp"

namespace zem {
namespace {

using test::INFINITE;
using test::NOT_A_NUMBER;

// value() throws when the probability is refused, so a test with valid arguments cannot miss that.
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
            // With 2 numerator df the tail has this simple form. For f = 300 and df2 = 32000 it is
            // about 1e-129, far below anything an absolute tolerance could check.
            const double exact = std::pow(1 + 2 * f / df2, -df2 / 2);
            EXPECT_NEAR(f_tail(f, 2, df2) / exact, 1, 1e-9) << f << " with df2 " << df2;
        }
    }
    // With equal df, F and 1/F have the same distribution, so exactly half lies above 1.
    EXPECT_NEAR(f_tail(1, 32000, 32000), 0.5, 1e-9);
    EXPECT_EQ(f_tail(0, 3, 4), 1);
    EXPECT_EQ(f_tail(INFINITE, 3, 4), 0);
}

// R: pf(f, df1, df2, lower.tail = FALSE). Fractional df are those of epsilon-adjusted and Rao
// tests; the error df run far beyond any table.
TEST(FProbability, MatchesRForFractionalAndHugeDf) {
    const struct {
        double f, df1, df2, p;
    } rows[] = {
        {2.5, 2.7, 13.3, 0.10846430460942116},
        {3, 1.5, 0.7, 0.43576956328151517},
        {10, 3.16, 41.1, 3.4318102086163991e-05},
        {1.2, 0.5, 2.5, 0.29174319225352879},
        {100, 5, 20, 1.9050544262134503e-13},
        {1.3501092976111608, 50, 1e6, 0.05},  // the .05 point, by uniroot on pf
        {1.05, 200, 5e6, 0.29975889574930809},
        {1.0001, 20000, 20000, 0.4971792518840219},
        {2, 3, 1e9, 0.11161022582449535},
        {2, 50, 1e10, 3.45493162386101e-05},
        {1.5, 3, 1e12, 0.21229028736083572},
    };
    for (const auto& row : rows) {
        // Taken as a ratio, the row with p near 1.9e-13 is held to the same nine digits as the
        // others.
        EXPECT_NEAR(f_tail(row.f, row.df1, row.df2) / row.p, 1, 1e-9)
            << row.f << " on " << row.df1 << " and " << row.df2;
    }
    // With infinitely many error df, df1 F is chi-square on df1 df.
    EXPECT_NEAR(f_tail(2, 3, INFINITE), dat_chi_square_p(6, 3), 1e-15);
}

TEST(FProbability, RefusesWhatIsNoFRatio) {
    // A ratio of 0 is valid, as tested above, but a negative one is not. Both df must be positive,
    // and only the error df may be infinite.
    EXPECT_FALSE(dat_f_probability(-1, 2, 3));
    EXPECT_FALSE(dat_f_probability(NOT_A_NUMBER, 2, 3));
    EXPECT_FALSE(dat_f_probability(1, 0, 3));
    EXPECT_FALSE(dat_f_probability(1, 2, -0.5));
    EXPECT_FALSE(dat_f_probability(1, INFINITE, 3));
}

TEST(IncompleteBeta, IsABinomialTail) {
    // P(at least 2 of 4) = 1 - (1 - x)^4 - 4 x (1 - x)^3
    EXPECT_NEAR(dat_incomplete_beta(2, 3, 0.1), 0.0523, 1e-14);
    EXPECT_NEAR(dat_incomplete_beta(2, 3, 0.9), 0.9963, 1e-14);
    EXPECT_EQ(dat_incomplete_beta(2, 3, -0.1), 1);
}

// R: pnorm(z, lower.tail = FALSE); the far tails keep their relative precision.
TEST(NormalTail, MatchesRFromTheCentreToTheFarTails) {
    EXPECT_NEAR(dat_normal_tail(1.96, Tail::upper), 0.024997895148220, 1e-14);
    EXPECT_NEAR(dat_normal_tail(1.96, Tail::lower), 0.975002104851780, 1e-14);
    // The tolerance is tiny because the tail itself is only 6e-16. Computed as 1 minus the other
    // tail, it would lose nearly all its digits.
    EXPECT_NEAR(dat_normal_tail(-8, Tail::lower), 6.220960574e-16, 1e-24);
    EXPECT_NEAR(dat_normal_tail(7.1, Tail::lower), 1 - 6.2378444e-13, 1e-16);
    EXPECT_NEAR(dat_normal_tail(18.7, Tail::upper) / 2.4752358451425419e-78, 1, 1e-12);
    EXPECT_NEAR(dat_normal_tail(20, Tail::upper) / 2.7536241186062337e-89, 1, 1e-12);
    EXPECT_NEAR(dat_normal_tail(-30, Tail::lower) / 4.9067139271481872e-198, 1, 1e-12);
    // This tail is near 4.6e-308, close to the smallest normal double, and must not yet become 0.
    EXPECT_GT(dat_normal_tail(37.5, Tail::upper), 0);
}

}  // namespace
}  // namespace zem
