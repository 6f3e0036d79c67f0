/*
 * Checks the extraction of canonical roots from a finished model, and the scores computed from
 * them, against R and against values worked out by hand. Each test builds a Sample, runs it to a
 * Model and passes that to dsc_extract_roots; the scorer needs both the model and its roots. The
 * sign of a root is arbitrary, so the comparisons with R take absolute values of coefficients,
 * means and scores.
 */
#include "modules/discriminant/stats/canonical.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "modules/discriminant/stats/canonical_scores.hpp"
#include "samples.hpp"

namespace zem::discriminant {
namespace {

// R: MASS::lda and Bartlett's chi-square, up to the sign of each root.
TEST(Canonical, MatchesR) {
    const Sample sample = crabs();
    // The tolerance is lowered because a run of this sample with default options stops with
    // below_tolerance.
    const Model model = sample.run({.tolerance = 0.001}).model();
    const std::vector<CanonicalRoot> roots = dsc_extract_roots(model).value();
    ASSERT_EQ(roots.size(), 3U);
    EXPECT_NEAR(roots[0].eigenvalue, 7.51673, 1e-5);
    EXPECT_NEAR(roots[2].eigenvalue, 0.1574766, 1e-7);
    EXPECT_NEAR(roots[1].canonical_r, 0.8754537, 1e-7);
    // The lambda at a root covers that root and the later ones. With canonical r 0.87545 the
    // second eigenvalue is 0.7664 / 0.2336 = 3.281, so lambda is 1 / (4.281 * 1.1575) = 0.2018.
    EXPECT_NEAR(roots[1].test.wilks_lambda, 0.2018017, 1e-7);
    EXPECT_NEAR(roots[0].test.chi_square.value(), 727.9167, 1e-4);
    EXPECT_NEAR(roots[2].test.chi_square.value(), 28.44413, 1e-5);
    // With 5 variables and 4 groups, df is (5 - k) * (3 - k) after k roots are taken out: 15 for k
    // = 0 and 3 for k = 2.
    EXPECT_EQ(roots[0].test.df, 15);
    EXPECT_EQ(roots[2].test.df, 3);
    EXPECT_NEAR(roots[0].cumulative_percent, 68.61221, 1e-5);
    EXPECT_EQ(roots[2].cumulative_percent, 100);
    EXPECT_NEAR(std::abs(roots[0].raw_coefficients[sample.variable("CW")]), 1.515608, 1e-6);
    EXPECT_NEAR(std::abs(roots[1].standardized_coefficients[sample.variable("RW")]), 3.505707,
                1e-6);
    EXPECT_NEAR(std::abs(roots[0].structure[sample.variable("FL")]), 0.1707136, 1e-7);
    EXPECT_NEAR(std::abs(roots[0].group_means[1]), 3.104406, 1e-6);

    const CanonicalScorer scorer(model, roots, CanonicalScoreKind::unstandardized);
    EXPECT_NEAR(std::abs(scorer.score(0, sample.cases[0].values)), 1.538869, 1e-6);
}

// A and B are uncorrelated with pooled variance 16/15, so the root points along (3, 2). Their total
// sums of squares are 104 and 64.
TEST(Canonical, MatchesAHandCalculation) {
    const Model model = factorial().run({.left_out = {2, 3}}).model();
    const std::vector<CanonicalRoot> roots = dsc_extract_roots(model).value();
    ASSERT_EQ(roots.size(), 1U);
    // Scales the root so that its scores have pooled variance 1: (3^2 + 2^2) * 16/15 * unit^2 = 1.
    // The total means are 1.5 and 1, hence the constant -(3 * 1.5 + 2 * 1) = -6.5 units. Group 0
    // has means of 0, so its centroid equals the constant.
    const double unit = 1 / std::sqrt(13 * 16.0 / 15);
    EXPECT_NEAR(roots[0].raw_coefficients[0], 3 * unit, 1e-12);
    EXPECT_NEAR(roots[0].constant, -6.5 * unit, 1e-12);
    EXPECT_NEAR(roots[0].group_means[0], -6.5 * unit, 1e-12);

    const std::array values{2.5, 3.0};  // 1 and 2 above the total means
    EXPECT_NEAR(CanonicalScorer(model, roots, CanonicalScoreKind::unstandardized).score(0, values),
                7 * unit, 1e-12);
    // Standardized scoring divides the deviations 1 and 2 by the total standard deviations, not
    // the pooled ones, and weighs them by 3 / sqrt(13) and 2 / sqrt(13).
    EXPECT_NEAR(CanonicalScorer(model, roots, CanonicalScoreKind::standardized).score(0, values),
                (3 / std::sqrt(104.0 / 31) + 4 / std::sqrt(64.0 / 31)) / std::sqrt(13.0), 1e-12);
}

TEST(Canonical, DoesNotDependOnUnits) {
    Sample sample = crabs();
    for (SampleCase& each : sample.cases) {
        each.values[0] *= 1e9;
        each.values[3] *= 1e-5;
    }
    const auto roots = dsc_extract_roots(sample.run({.tolerance = 0.001}).model()).value();
    EXPECT_NEAR(roots.at(2).eigenvalue, 0.1574766, 1e-7);
}

TEST(Canonical, HasNoRootWhenTheCentroidsCoincide) {
    const Sample sample{.groups = 2,
                        .names = {"X", "Y"},
                        .cases = {{0, {-1, -1}}, {0, {1, 1}}, {1, {-1, 1}}, {1, {1.001, -1}}}};
    const Model model = sample.run({}).model();
    ASSERT_EQ(model.size(), 2);
    EXPECT_FALSE(dsc_extract_roots(model));
}

}  // namespace
}  // namespace zem::discriminant
