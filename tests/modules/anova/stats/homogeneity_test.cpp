/*
 * Checks the tests of equal variances and covariances against reference figures, then the cases in
 * which a statistic has no value. Most tests first reduce the cases to moments by cell; Levene's
 * test needs the cases again after that, and the rank test takes them directly. Cells too thin to
 * have a variance, constant cells and a single group cover the limits.
 */
#include <gtest/gtest.h>

#include "grouped_data.hpp"
#include "modules/anova/stats/homogeneity/box_m.hpp"
#include "modules/anova/stats/homogeneity/levene.hpp"
#include "modules/anova/stats/homogeneity/sen_puri.hpp"
#include "modules/anova/stats/homogeneity/univariate.hpp"

namespace zem::anova {
namespace {

// These are positions in the values of prestige_cases, so they must follow the order of its
// variable list.
enum Variable { prestige, education, women };
const std::vector<int> ALL_THREE{prestige, education, women};

// Takes two passes over the cases: the moments of the cells must be complete before the first case
// is added. They count each case once whatever the number of copies, which leaves the cell means
// unchanged.
LeveneResult levene(const std::vector<GroupedCase>& cases, int variable, std::int64_t copies = 1) {
    LeveneTest test(moments_by_cell(cases), variable);
    for (const GroupedCase& one : cases)
        test.add(one.cell, one.values, copies);
    return test.result();
}

/// The prestige data with an empty cell and a cell of one case behind them.
std::vector<GroupedCase> with_thin_cells() {
    auto cases = prestige_cases();
    cases.push_back({4, {50, 10, 20}});
    return cases;
}

// R 4.2.2: bartlett.test; F-max, C and Box M from the textbook formulas.
TEST(Homogeneity, VariancesAndCovariancesLeaveOutCellsOfFewerThanTwoCases) {
    // Both data sets must give the same figures: the thin cells add no group, so Bartlett's df
    // stays 3 - 1 = 2.
    for (const auto& cases : {prestige_cases(), with_thin_cells()}) {
        const auto cells = moments_by_cell(cases);
        const VarianceHomogeneity row = univariate_homogeneity(cells, prestige);
        EXPECT_NEAR(row.hartley_f_max.value(), 1.334467, 1e-6);
        EXPECT_NEAR(row.cochran_c.value(), 0.377274, 1e-6);
        EXPECT_NEAR(row.bartlett_chi_square.value(), 0.7101304, 1e-6);
        EXPECT_EQ(row.df, 2);
        EXPECT_NEAR(row.p.value(), 0.7011277, 1e-4);
        EXPECT_NEAR(univariate_homogeneity(cells, women).bartlett_chi_square.value(), 1.67003,
                    1e-5);

        const auto box = std::get<BoxM>(mnv_compute_box_m(cells, ALL_THREE));
        EXPECT_NEAR(box.m, 15.54094, 1e-5);
        EXPECT_NEAR(box.chi_square, 14.77055, 1e-5);
        // Three variables have 3 * 4 / 2 = 6 variances and covariances, times 3 - 1 groups gives
        // 12.
        EXPECT_EQ(box.df, 12);
        EXPECT_NEAR(box.p, 0.2542251, 2e-4);
    }
}

// R 4.2.2: Box M on the midranks.
TEST(Homogeneity, RankTest) {
    const auto outcome = mnv_compute_sen_puri(prestige_cases(), ALL_THREE);
    EXPECT_NEAR(std::get<BoxM>(outcome).chi_square, 28.1292, 1e-4);
}

// R 4.2.2: car::leveneTest(center = mean).
TEST(Homogeneity, Levene) {
    const LeveneResult row = levene(prestige_cases(), education);
    EXPECT_NEAR(row.f.value(), 3.232676, 1e-6);
    EXPECT_NEAR(row.p.value(), 0.04383058, 1e-6);

    // Two copies of each case double both sums of squares and raise the error df from 95 to 193.
    EXPECT_NEAR(levene(prestige_cases(), education, 2).f.value(), 3.232676 * 193 / 95, 1e-5);

    // Unlike in the tests above, the cell of one case counts as a group here: 4 - 1 = 3 effect df.
    // The error df stays the same, as 99 - 4 = 98 - 3 = 95.
    const LeveneResult thin = levene(with_thin_cells(), education);
    EXPECT_EQ(thin.effect_df, 3);
    EXPECT_EQ(thin.error_df, 95);
}

TEST(Homogeneity, LeveneHasNoErrorTermInCellsOfTwoCases) {
    // Two cases lie equally far from their mean, here .35 each in cell 0, so the deviations don't
    // vary within a cell. The offset of 1e6 makes the fractions inexact, yet the error must come
    // out as exactly zero, or F would be a huge number instead of empty.
    const LeveneResult row =
        levene({{0, {1e6 + .1}}, {0, {1e6 + .8}}, {1, {1e6 + .3}}, {1, {1e6 + 1.4}}}, 0);
    EXPECT_EQ(row.error_mean_square, 0.0);
    EXPECT_FALSE(row.f);
    EXPECT_FALSE(row.p);
}

TEST(Homogeneity, AConstantCellAndASingleGroupAreNotTested) {
    // The variances are 2 and 0, so Cochran's C is 2 / (2 + 0) = 1, while F-max would divide by
    // zero and Bartlett's test take the logarithm of zero.
    const auto cells = moments_by_cell({{0, {1}}, {0, {3}}, {1, {.1}}, {1, {.1}}, {1, {.1}}});
    const VarianceHomogeneity row = univariate_homogeneity(cells, 0);
    EXPECT_EQ(row.cochran_c, 1.0);
    EXPECT_FALSE(row.hartley_f_max);
    EXPECT_FALSE(row.bartlett_chi_square);
    EXPECT_FALSE(row.p);
    const std::vector only{0};
    EXPECT_EQ(std::get<BoxMRefusal>(mnv_compute_box_m(cells, only)), BoxMRefusal::singular);

    // Cell 0 alone does vary, so the refusal comes from the number of groups and not from a
    // singular matrix.
    const auto first = std::span(cells).first(1);
    EXPECT_FALSE(univariate_homogeneity(first, 0).p);
    EXPECT_EQ(std::get<BoxMRefusal>(mnv_compute_box_m(first, only)), BoxMRefusal::too_few_groups);
}

}  // namespace
}  // namespace zem::anova
