/*
 * Runs llm_test_k_factor_effects on known tables and compares its chi-squares, df and p with
 * figures from R. The result holds one test for each order of interaction in k_factor and a
 * partial and a marginal test for each effect in effects, where the saturated effect is left out.
 * Tests whose fits do not converge are empty while their df remain, and a break or an unusable
 * table is told by the status. Two helpers pick a test by its order or by the code of its effect.
 */
#include "modules/loglinear/stats/associations.hpp"

#include <gmock/gmock.h>
#include <algorithm>

#include "fixtures.hpp"

namespace zem::loglinear {
namespace {

// R 4.2.2: differences between nested fits of stats::loglin to the counts plus 0.5.
TEST(Associations, BerkeleyAdmissions) {
    const AssociationTests tests = llm_test_k_factor_effects(admit_table(), {});
    // In the orders, first and second are the likelihood-ratio and Pearson chi-squares; in the
    // pairs they are the partial and marginal ones. The df follow from 2 x 2 x 6 levels: 1 + 1 + 5
    // = 7 for the main effects, 1 + 5 + 5 = 11 for the pairs and 1 x 1 x 5 = 5 for the triple,
    // together 24 - 1.
    const struct {
        int df;
        double first;
        double second;
    } orders[] = {{7, 550.940625, 392.309818},
                  {11, 2068.526337, 1975.47612},
                  {5, 19.833447, 18.515516}},
      pairs[] = {
          {1, 1.455458, 92.99325}, {5, 760.289313, 851.827106}, {5, 1123.705981, 1215.243774}};

    ASSERT_EQ(tests.k_factor.size(), 3U);
    ASSERT_EQ(tests.effects.size(), 6U);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const KFactorTest& order = tests.k_factor[i];
        EXPECT_EQ(order.likelihood_ratio->df, orders[i].df);
        EXPECT_EQ(order.pearson->df, orders[i].df);
        EXPECT_NEAR(order.likelihood_ratio->chi_square, orders[i].first, 0.02);
        EXPECT_NEAR(order.pearson->chi_square, orders[i].second, 0.02);

        // The three main effects come first in the list, so the pairs 12, 13 and 23 start at index
        // 3.
        const EffectTest& pair = tests.effects[3 + i];
        EXPECT_EQ(pair.partial->df, pairs[i].df);
        EXPECT_EQ(pair.marginal->df, pairs[i].df);
        EXPECT_NEAR(pair.partial->chi_square, pairs[i].first, 0.02);
        EXPECT_NEAR(pair.marginal->chi_square, pairs[i].second, 0.02);
    }
    // The main effects are independent parts of the one-factor test.
    EXPECT_NEAR(tests.effects[0].marginal->chi_square + tests.effects[1].marginal->chi_square +
                    tests.effects[2].marginal->chi_square,
                550.940625, 0.02);
}

/// The test of an effect, or of the k-factor interactions, with the lowest factor first in its
/// code.
const KFactorTest& order_test(const AssociationTests& tests, std::size_t k) {
    // Orders count from 1 and the vector from 0. An order out of range, 0 included, makes at()
    // throw.
    return tests.k_factor.at(k - 1);
}
// The reference points into the tests passed in, so they have to outlive it; do not pass a
// temporary and keep the result. The code must be that of an effect in the list.
const EffectTest& effect_test(const AssociationTests& tests, std::string_view code) {
    const auto found = std::ranges::find(
        tests.effects, code, [](const EffectTest& each) { return effect_code(each.effect); });
    EXPECT_NE(found, tests.effects.end()) << code;
    return *found;
}

// R 4.2.2: loglin(eps = 1e-10) on the counts plus 0.5, in tests/data/loglinear/figures.R. The
// sheets show three decimals, or four digits of a small figure.
TEST(Associations, AreThoseOfConvergedFits) {
    const AssociationTests titanic = llm_test_k_factor_effects(titanic_table(), {});
    ASSERT_EQ(titanic.status, AssociationStatus::done);
    EXPECT_NEAR(order_test(titanic, 4).pearson->chi_square, 17.689044, 1e-4);
    EXPECT_NEAR(order_test(titanic, 4).likelihood_ratio->chi_square, 5.300205, 1e-4);
    EXPECT_NEAR(order_test(titanic, 3).pearson->chi_square, 111.641224, 1e-4);
    EXPECT_NEAR(effect_test(titanic, "23").partial->chi_square, 0.052922, 1e-4);
    EXPECT_NEAR(effect_test(titanic, "123").marginal->chi_square, 7.378587, 1e-4);
    EXPECT_NEAR(effect_test(titanic, "234").partial->chi_square, 3.908612, 1e-4);

    const AssociationTests aids = llm_test_k_factor_effects(aids2_table(), {});
    ASSERT_EQ(aids.status, AssociationStatus::done);
    EXPECT_NEAR(order_test(aids, 7).likelihood_ratio->chi_square, 0.046863, 1e-4);
    EXPECT_NEAR(order_test(aids, 7).pearson->chi_square, 0.046888, 1e-4);
    EXPECT_NEAR(order_test(aids, 6).likelihood_ratio->chi_square, 2.395601, 1e-4);
    EXPECT_NEAR(order_test(aids, 5).pearson->chi_square, 9.496102, 1e-4);
    // Shown as .0003048 and .0001235.
    const EffectTest& highest = effect_test(aids, "123567");
    // A tolerance of 1e-4 would be a third of this figure, so the small ones are held to 5e-8.
    EXPECT_NEAR(highest.partial->chi_square, 0.0003048291, 5e-8);
    EXPECT_NEAR(effect_test(aids, "24567").partial->chi_square, 0.0001234619, 5e-8);
    EXPECT_NEAR(highest.partial->p, 0.9860701574, 5e-7);  // pchisq(0.0003048291, 1)
    EXPECT_NEAR(highest.marginal->chi_square, 0.018352, 1e-4);
    EXPECT_NEAR(effect_test(aids, "12").marginal->chi_square, 1.065329, 1e-4);
}

// Without delta some marginal tables have empty cells. The marginal test is that of the effect's
// own table, with its df counted there, while the partial test keeps those of the whole table.
// R 4.2.2: glm(poisson) of the sub-effects on each marginal table, in
// tests/data/loglinear/figures.R.
TEST(Associations, MarginalTestsAreThoseOfTheEffectsOwnMarginalTable) {
    // Each row names the function that makes its table. For titanic, the effect 123 would have 3 x
    // 1 x 1 = 3 df in a full table, but there are no children among the crew and 2 remain.
    const struct {
        Table (*table)();
        const char* code;
        double chi_square;
        int df;
        double p;
    } rows[] = {
        {cars93_table, "12", 39.4902658, 10, 2.082902e-05},
        {cars93_table, "13", 18.3617931, 5, 0.00252554},
        {cars93_table, "23", 0.4810516, 2, 0.7862144},
        {titanic_table, "13", 148.3272817, 3, 6.04769e-32},
        {titanic_table, "123", 4.6865463, 2, 0.09601286},
        {titanic_table, "124", 65.1798310, 3, 4.590841e-14},
        {titanic_table, "134", 29.2062869, 2, 4.549204e-07},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        const AssociationTests tests = llm_test_k_factor_effects(row.table(), {.delta = 0});
        ASSERT_EQ(tests.status, AssociationStatus::done);
        const EffectTest& test = effect_test(tests, row.code);
        EXPECT_EQ(test.marginal_df, row.df);
        // Asserted before the pointer-like access below, since a marginal test can be empty.
        ASSERT_TRUE(test.marginal);
        EXPECT_EQ(test.marginal->df, row.df);
        EXPECT_NEAR(test.marginal->chi_square, row.chi_square, 5e-4);
        // The tolerance is relative, because p goes down to 6e-32, where a fixed tolerance would
        // accept any tiny value.
        EXPECT_NEAR(test.marginal->p, row.p, 5e-4 * row.p);
    }
}

// The tests whose fits converge keep the figures of R; the others are left empty.
TEST(Associations, AFitThatDoesNotConvergeEmptiesOnlyTheTestsThatNeedIt) {
    const AssociationTests tests = llm_test_k_factor_effects(aids2_table(), {.max_iterations = 10});
    ASSERT_EQ(tests.status, AssociationStatus::done);
    EXPECT_FALSE(tests.converged);
    ASSERT_EQ(tests.k_factor.size(), 7U);
    // Seven factors have 2^7 = 128 subsets; without the empty one and the saturated one there are
    // 126 effects.
    EXPECT_EQ(tests.effects.size(), 126U);
    EXPECT_NEAR(effect_test(tests, "12").marginal->chi_square, 1.065329, 1e-4);
    EXPECT_FALSE(order_test(tests, 7).likelihood_ratio);
    EXPECT_FALSE(order_test(tests, 7).pearson);
    // The df come from the table and not from a fit, so they are present even where the test is
    // empty.
    EXPECT_EQ(order_test(tests, 7).df, 1);
    EXPECT_FALSE(effect_test(tests, "123567").partial);
    EXPECT_EQ(effect_test(tests, "123567").df, 1);

    // With the default limit the same table converges, which shows that the 10 iterations above
    // caused the gaps.
    EXPECT_TRUE(llm_test_k_factor_effects(aids2_table(), {}).converged);
}

TEST(Associations, AUniformTableHasNoEffects) {
    // Every cell becomes 7.1, a number that binary cannot hold exactly, and still the chi-squares
    // must be exactly 0 and p exactly 1.
    const AssociationTests tests =
        llm_test_k_factor_effects(Table(TableShape({2, 3, 4, 5}), 7), {.delta = 0.1});
    Model listed;
    std::vector<int> df;
    for (const EffectTest& each : tests.effects) {
        listed.push_back(each.effect);
        df.push_back(each.df);
        EXPECT_EQ(each.partial->chi_square, 0.0);
        EXPECT_EQ(each.marginal->p, 1.0);
    }
    EXPECT_EQ(text_of(listed), "1 2 3 4 12 13 14 23 24 34 123 124 134 234");
    // The df are products of levels less one: 234 has 2 x 3 x 4 = 24.
    EXPECT_THAT(df, testing::ElementsAre(1, 2, 3, 4, 2, 3, 4, 6, 8, 12, 6, 8, 12, 24));
}

TEST(Associations, AreNotBoundByTheMarginalCapacity) {
    // The five four-factor margins have 3600 cells; the counts are a product of main effects.
    Table counts{TableShape({2, 2, 5, 5, 25})};
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        // The first factor has two levels and stride 1, so an odd or even cell number is its
        // level. The counts depend on that factor alone, and the five-factor test must vanish.
        counts[cell] = cell % 2 == 0 ? 10 : 30;
    }
    const AssociationTests tests = llm_test_k_factor_effects(counts, {.delta = 0});
    ASSERT_EQ(tests.k_factor.size(), 5U);
    EXPECT_NEAR(tests.k_factor[4].likelihood_ratio->chi_square, 0.0, 1e-6);
}

TEST(Associations, ABreakOrABadTableLeavesNoFigures) {
    // The callback ends the work by returning false as soon as tested reaches 4; effects tested by
    // then are not handed out.
    const AssociationTests stopped = llm_test_k_factor_effects(
        admit_table(), {}, [](const AssociationProgress& now) { return now.tested < 4; });
    EXPECT_EQ(stopped.status, AssociationStatus::stopped);
    EXPECT_TRUE(stopped.effects.empty());
    EXPECT_EQ(llm_test_k_factor_effects({TableShape({2, 2}), {1, -1, 1, 1}}, {}).status,
              AssociationStatus::negative_cell);
    // A factor with a single level leaves no df to test.
    EXPECT_EQ(llm_test_k_factor_effects(Table(TableShape({2, 1}), 1.0), {}).status,
              AssociationStatus::too_few_levels);
}

}  // namespace
}  // namespace zem::loglinear
