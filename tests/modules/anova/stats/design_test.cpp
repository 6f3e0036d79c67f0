/*
 * Checks the steps between a user's statement of an analysis of variance and its first
 * computation, without running any statistics. A stated design is either refused with a reason or
 * built. The built design then feeds separate checks of its size, of the cell that a case falls
 * in, of the reading of effect labels and of the choice of error terms. Factors are numbered from
 * 1 in the order stated, between factors before within factors, and the digits of labels and
 * nestings refer to those numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "modules/anova/stats/design/cell_finder.hpp"
#include "modules/anova/stats/design/space_checks.hpp"
#include "sample_tables.hpp"

namespace zem::anova {
namespace {

using namespace test;
using testing::ElementsAre;

Refusal refusal_of(const AnovaDesign& stated, std::int64_t cases) {
    return mnv_build_design(stated, cases).refusal();
}

TEST(AnovaDesign, RefusesWhatTheDataOrTheVariablesCannotFill) {
    AnovaDesign two_way{.between = {between("A", 2), between("B", 3)}, .dependent_count = 12};
    // Six cases are just enough for the 2 * 3 cells.
    EXPECT_TRUE(mnv_build_design(two_way, 6));
    // The control group is one more group to fill, so the same six cases no longer suffice. The
    // changes to two_way accumulate from here on.
    two_way.control_group_code = 0;
    EXPECT_EQ(refusal_of(two_way, 6), Refusal::invalid_level_count);
    // 5 * 2 = 10 occasions do not divide the 12 dependent variables.
    two_way.within = {within(5), within(2)};
    EXPECT_EQ(refusal_of(two_way, 99), Refusal::invalid_level_count);
    // The within factor comes after A and B and so is itself factor 3: it is stated as nested in
    // itself.
    two_way.within = {nested(within(2), 2, "3")};
    EXPECT_EQ(refusal_of(two_way, 99), Refusal::illegal_nesting_factor);

    // 16^8 is 0 in 16 and in 32 bits.
    EXPECT_EQ(
        refusal_of({.between = std::vector(8, between("A", 16)), .dependent_count = 1}, 99999),
        Refusal::invalid_level_count);
    // The 2^6 = 64 occasions match the 64 variables, and 99 cases cover the 16 cells, so only the
    // 4 + 6 factors are left to refuse.
    EXPECT_EQ(refusal_of({.between = std::vector(4, between("A", 2)),
                          .within = std::vector(6, within(2)),
                          .dependent_count = 64},
                         99),
              Refusal::too_many_factors);
}

TEST(AnovaDesign, CovariatesChangeOnlyWhenTheyDivideOverTheOccasions) {
    for (const auto& [count, changing] : {std::pair{0, false}, {2, false}, {4, false}, {6, true}}) {
        const Design design = built({.within = {within(3)},
                                     .dependent_count = 6,
                                     .covariate_count = count,
                                     .covariate_kind = CovariateKind::changing});
        EXPECT_EQ(design.changing_covariates, changing) << count;
        // Six covariates over three occasions give 2 on each. Counts of 2 and 4 do not divide by
        // 3, so despite the stated kind they stay constant and all of them go with every occasion.
        EXPECT_EQ(design.covariates_per_occasion(), changing ? 2 : count);
    }
}

TEST(AnovaDesign, CapacityLimits) {
    EXPECT_TRUE(mnv_check_matrix_space(anova_sizes(built({.dependent_count = 80}))));
    EXPECT_FALSE(mnv_check_matrix_space(anova_sizes(built({.dependent_count = 81}))));

    // 1 + 90 + 1 + 1 + 90 + 2 * 72 * 90 + 91 = 13234, and with 110 cells 2 * 90 * 110 is too much.
    const auto crossed = [](int a, int b) {
        return anova_sizes(
            built({.between = {between("A", a), between("B", b)}, .dependent_count = 1}));
    };
    // The 9 x 10 design has 90 cells and an interaction on 8 * 9 = 72 df, the factors in the sum
    // above.
    EXPECT_TRUE(mnv_check_effect_space(crossed(9, 10)));
    EXPECT_FALSE(mnv_check_effect_space(crossed(11, 10)));
    // 1 + 2 * 56 * 72 + 2 + 3066 + 3167 = 14300; 1 + 2 * 64 * 81 + 2 + 3066 + 3167 = 16604.
    EXPECT_TRUE(mnv_check_cell_space(crossed(8, 9)));
    EXPECT_FALSE(mnv_check_cell_space(crossed(9, 9)));

    const AnovaSizes mixed =
        anova_sizes(built({.between = {between("A", 3), nested(between("B", 6), 2, "1")},
                           .within = {within(4)},
                           .dependent_count = 4,
                           .covariate_count = 1}));
    // The leading 3 is the df of B within A, 3 * (2 - 1), which is more than the 2 of A.
    EXPECT_THAT((std::vector{mixed.between_df, mixed.effect_rows, mixed.transformed_rows,
                             mixed.columns, mixed.contrast_rows}),
                ElementsAre(3, 8, 6, 8, 8));
}

// The help's rule for "Design is too large": twice the groups, or the variables if more, times
// the df of the largest effect, or the variables if more, pass 10,000. So a Latin square fits up
// to 4 x 4 and a Greco-Latin one only 3 x 3.
TEST(AnovaDesign, IsTooLargeWhereTheHelpSays) {
    const struct {
        int factors;
        int levels;
        int dependents;
        bool fits;
    } rows[] = {
        {3, 4, 1, true},  {3, 5, 1, false},  {4, 3, 1, true},  {4, 4, 1, false},
        {1, 71, 1, true}, {1, 72, 1, false}, {1, 2, 70, true}, {1, 2, 71, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.factors) + " x " + std::to_string(row.levels) + ", " +
                     std::to_string(row.dependents));
        const Design design = built({.between = std::vector(row.factors, between("A", row.levels)),
                                     .dependent_count = row.dependents});
        // The largest effect of a full crossing is its highest interaction. For 3 factors of 5
        // levels it has 4^3 = 64 df over 125 groups, and 2 * 125 * 64 = 16000 is too large.
        const auto df = static_cast<std::int64_t>(std::pow(row.levels - 1, row.factors));
        const std::int64_t groups = design.groups();
        const std::int64_t variables = row.dependents;
        const bool rule = 2 * std::max(groups, variables) * std::max(df, variables) < 10000;
        // The table is held against the written rule first, so a wrong row is told apart from a
        // wrong design_fits.
        EXPECT_EQ(rule, row.fits);
        EXPECT_EQ(design_fits(design), row.fits);
    }
}

TEST(CellFinder, PlacesNestedCodesAndTheControlGroup) {
    CellFinder finder(built({.between = {between("A", 3), nested(between("B", 6), 2, "1")},
                             .dependent_count = 1,
                             .control_group_code = 9}));
    const auto place = [&](double a, double b) { return finder.place(std::vector{a, b}); };
    // The codes of B run on through the levels of A: 5 and 6 belong to A = 3, so 5 is its first
    // level and the cell is 2 * 2 + 0 = 4.
    EXPECT_EQ(place(3, 5).cell, 4);
    EXPECT_EQ(place(3, 6).cell, 5);
    EXPECT_EQ(place(2, 3).cell, 2);
    // The control group comes after the six ordinary cells, and needs its code on both factors.
    EXPECT_EQ(place(9, 9).cell, 6);
    EXPECT_EQ(place(9, 1).kind, Placement::Kind::invalid);
    EXPECT_EQ(place(1.5, 1).kind, Placement::Kind::skipped);
    EXPECT_EQ(place(9, NAN).kind, Placement::Kind::skipped);
    place(1, 2);
    EXPECT_FALSE(finder.all_codes_met());
    // Code 4 of B was still outstanding. Its code 1 occurs only in the invalid and the skipped
    // case above, so a case counts here without reaching a cell.
    place(2, 4);
    EXPECT_TRUE(finder.all_codes_met());
}

TEST(EffectLabel, IsReadDigitByDigitWithItsNesting) {
    const Design design = built({.between = {between("A", 2), nested(between("B", 4), 2, "1"),
                                             nested(between("C", 8), 2, "2"), between("D", 2)},
                                 .dependent_count = 1});
    // Repeated digits and the trailing blank change nothing.
    EXPECT_EQ(*mnv_parse_effect_label(design, "41111111114 "), Effect{factors("14")});
    // C is nested in B and B in A, so the nesting is followed outwards to give 12. For the same
    // reason 13 is not estimable below, although C names only B.
    EXPECT_EQ(*mnv_parse_effect_label(design, "43"), (Effect{factors("34"), factors("12")}));
    for (const auto& [label, refusal] : {std::pair{"  ", Refusal::empty_label},
                                         {"5a", Refusal::label_not_numeric},
                                         {"0", Refusal::invalid_effect},
                                         {"15", Refusal::invalid_effect},
                                         {"12", Refusal::not_estimable},
                                         {"13", Refusal::not_estimable}}) {
        EXPECT_EQ(mnv_parse_effect_label(design, label).refusal(), refusal) << label;
    }
}

TEST(EffectList, GoesByOrderThenByLabel) {
    std::string labels;
    for (const FactorSet set : mnv_list_effects(4))
        labels += effect_label(set) + ' ';
    EXPECT_EQ(labels, "1 2 3 4 12 13 14 23 24 34 123 124 134 234 1234 ");
}

// Gives "none" if no single term will serve, "within" if the term is no effect of the design, and
// otherwise the label of the effect that serves as error. The label must be one that parses, as
// the result is used unchecked.
std::string error_label(AnovaDesign stated, std::string_view label) {
    stated.dependent_count = 2;
    const Design design = built(stated);
    const auto term = mnv_find_error_term(design, *mnv_parse_effect_label(design, label));
    if (!term) return "none";
    return *term ? effect_label((*term)->factors) : "within";
}

TEST(ErrorTerm, FollowsTheExpectedMeanSquares) {
    const Factor fixed = between("F", 2);
    const Factor random = randomised(fixed);
    EXPECT_EQ(error_label({.between = {fixed, random}}, "1"), "12");
    // This is the restricted mixed model: the random factor is tested against the within-cell
    // error, not against its interaction with the fixed one.
    EXPECT_EQ(error_label({.between = {fixed, random}}, "2"), "within");
    EXPECT_EQ(error_label({.between = {fixed, random}}, "12"), "within");
    // With two random factors the mean square of 1 takes in both 12 and 13, and no single term
    // matches that.
    EXPECT_EQ(error_label({.between = {fixed, random, random}}, "1"), "none");
    EXPECT_EQ(error_label({.between = {fixed, random, random}}, "12"), "123");
    EXPECT_EQ(error_label({.between = {random}, .within = {within(2)}}, "2"), "12");
    EXPECT_EQ(error_label({.between = {fixed}, .within = {randomised(within(2))}}, "1"), "none");

    // In a chain of random nested factors each effect is tested against the one directly inside
    // it.
    const AnovaDesign hierarchy{
        .between = {fixed, nested(random, 2, "1"), nested(random, 2, "12")}};
    EXPECT_EQ(error_label(hierarchy, "1"), "2");
    EXPECT_EQ(error_label(hierarchy, "2"), "3");
}

}  // namespace
}  // namespace zem::anova
