#include "modules/loglinear/stats/associations.hpp"

#include <gmock/gmock.h>

#include "fixtures.hpp"

namespace zem::loglinear {
namespace {

// R 4.2.2: differences between nested fits of stats::loglin to the counts plus 0.5.
TEST(Associations, BerkeleyAdmissions) {
    const AssociationTests tests = llm_test_k_factor_effects(admit_table(), 0.5);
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
        EXPECT_EQ(order.likelihood_ratio.df, orders[i].df);
        EXPECT_EQ(order.pearson.df, orders[i].df);
        EXPECT_NEAR(order.likelihood_ratio.chi_square, orders[i].first, 0.02);
        EXPECT_NEAR(order.pearson.chi_square, orders[i].second, 0.02);

        const EffectTest& pair = tests.effects[3 + i];
        EXPECT_EQ(pair.partial.df, pairs[i].df);
        EXPECT_EQ(pair.marginal.df, pairs[i].df);
        EXPECT_NEAR(pair.partial.chi_square, pairs[i].first, 0.02);
        EXPECT_NEAR(pair.marginal.chi_square, pairs[i].second, 0.02);
    }
    // The main effects are independent parts of the one-factor test.
    EXPECT_NEAR(tests.effects[0].marginal.chi_square + tests.effects[1].marginal.chi_square +
                    tests.effects[2].marginal.chi_square,
                550.940625, 0.02);
}

TEST(Associations, AUniformTableHasNoEffects) {
    const AssociationTests tests =
        llm_test_k_factor_effects(Table(TableShape({2, 3, 4, 5}), 7), 0.1);
    Model listed;
    std::vector<int> df;
    for (const EffectTest& each : tests.effects) {
        listed.push_back(each.effect);
        df.push_back(each.partial.df);
        EXPECT_EQ(each.partial.chi_square, 0.0);
        EXPECT_EQ(each.marginal.p, 1.0);
    }
    EXPECT_EQ(text_of(listed), "1 2 3 4 12 13 14 23 24 34 123 124 134 234");
    EXPECT_THAT(df, testing::ElementsAre(1, 2, 3, 4, 2, 3, 4, 6, 8, 12, 6, 8, 12, 24));
}

TEST(Associations, AreNotBoundByTheMarginalCapacity) {
    // The five four-factor margins have 3600 cells; the counts are a product of main effects.
    Table counts{TableShape({2, 2, 5, 5, 25})};
    for (std::size_t cell = 0; cell < counts.size(); ++cell) {
        counts[cell] = cell % 2 == 0 ? 10 : 30;
    }
    const AssociationTests tests = llm_test_k_factor_effects(counts, 0);
    ASSERT_EQ(tests.k_factor.size(), 5U);
    EXPECT_NEAR(tests.k_factor[4].likelihood_ratio.chi_square, 0.0, 1e-6);
}

TEST(Associations, ABreakOrABadTableLeavesNoFigures) {
    const AssociationTests stopped = llm_test_k_factor_effects(
        admit_table(), 0.5, [](const AssociationProgress& now) { return now.tested < 4; });
    EXPECT_EQ(stopped.status, AssociationStatus::stopped);
    EXPECT_TRUE(stopped.effects.empty());
    EXPECT_EQ(llm_test_k_factor_effects({TableShape({2, 2}), {1, -1, 1, 1}}, 0.5).status,
              AssociationStatus::negative_cell);
    EXPECT_EQ(llm_test_k_factor_effects(Table(TableShape({2, 1}), 1.0), 0.5).status,
              AssociationStatus::too_few_levels);
}

}  // namespace
}  // namespace zem::loglinear
