#include "modules/common/stats/rao.hpp"

#include <gtest/gtest.h>

namespace zem {
namespace {

TEST(RaoF, MatchesTheManovaOfFishersIrises) {
    // R: summary(manova(as.matrix(iris[1:4]) ~ iris$Species), test = "Wilks")
    const RaoF rao = rao_f(0.02343863, 4, 2, 147).value();
    EXPECT_NEAR(rao.f, 199.145, 5e-4);
    EXPECT_EQ(rao.df1, 8);
    EXPECT_EQ(rao.df2, 288);
}

TEST(RaoF, IsExactForTwoVariablesAndOneHypothesisDf) {
    // Here s is 0 / 0, and the p-level is lambda^((m - 1) / 2).
    const RaoF rao = rao_f(0.5, 2, 1, 11).value();
    EXPECT_NEAR(rao.f, 5, 1e-13);
    EXPECT_EQ(rao.df2, 10);
    EXPECT_NEAR(rao.p.value(), 1.0 / 32, 1e-13);
}

TEST(RaoF, KeepsTheFractionalDf2) {
    // s = sqrt(77 / 13) = 2.433737, df2 = 19.5 s - 3.5 = 43.95788, 2^(1/s) = 1.329507;
    // R: pf(1.60937785226848, 9, 43.9578760586691, lower.tail = FALSE)
    const RaoF rao = rao_f(0.5, 3, 3, 20).value();
    EXPECT_NEAR(rao.df2, 43.9578760586691, 1e-12);
    EXPECT_NEAR(rao.f, 1.60937785226848, 1e-12);
    EXPECT_NEAR(rao.p.value(), 0.142326873252186, 1e-12);
}

TEST(RaoF, DegenerateInput) {
    EXPECT_EQ(rao_f(1 + 1e-15, 3, 3, 20).value().p, 1.0);
    EXPECT_FALSE(rao_f(0, 3, 3, 20));
    EXPECT_FALSE(rao_f(0.5, 0, 3, 20));
    EXPECT_FALSE(rao_f(0.5, 5, 1, 4));
}

}  // namespace
}  // namespace zem
