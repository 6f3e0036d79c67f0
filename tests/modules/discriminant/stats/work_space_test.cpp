/*
 * Pins the limits that the work space sets to discriminant designs. The fit checks come in pairs
 * one step apart, the last size that fits and the first that is refused, while plot capacities and
 * chunk sizes are checked as exact figures.
 */
#include "modules/discriminant/stats/work_space.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zem::discriminant {
namespace {

using testing::FieldsAre;

TEST(WorkSpace, RefusesFromTheFirstDesignThatIsTooLarge) {
    EXPECT_TRUE(analysis_fits({2, 66}));
    EXPECT_FALSE(analysis_fits({2, 67}));
    EXPECT_TRUE(analysis_fits({50, 46}));  // 16,155 units
    EXPECT_FALSE(analysis_fits({50, 47}));

    EXPECT_TRUE(classification_fits({2, 63}));
    EXPECT_FALSE(classification_fits({2, 64}));
    EXPECT_TRUE(saved_classification_fits({2, 64}));
    EXPECT_FALSE(saved_classification_fits({2, 65}));

    EXPECT_TRUE(canonical_analysis_fits({3, 42}, 42));  // second region: 15,780 units
    EXPECT_FALSE(canonical_analysis_fits({3, 43}, 43));
    // The design is the same in this pair; the third argument alone tips it over, at 24.
    EXPECT_TRUE(canonical_analysis_fits({50, 46}, 23));  // second region: 16,070 units
    EXPECT_FALSE(canonical_analysis_fits({50, 46}, 24));

    EXPECT_TRUE(score_histogram_fits({2, 62}, 2, 1));
    EXPECT_FALSE(score_histogram_fits({2, 63}, 2, 1));
}

TEST(WorkSpace, ScatterplotKeepsUpToSevenGroupsApartWhileThereIsRoom) {
    EXPECT_THAT(score_scatterplot_capacity({7, 59}, 2, 2), FieldsAre(3800, true));
    EXPECT_THAT(score_scatterplot_capacity({7, 60}, 2, 2), FieldsAre(3850, false));
    // A small second number does not help here: eight in the first place turns the flag off, as 60
    // in the second did for seven.
    EXPECT_THAT(score_scatterplot_capacity({8, 5}, 2, 2), FieldsAre(3850, false));
}

TEST(WorkSpace, SplitsTablesIntoChunks) {
    EXPECT_EQ(classified_cases_per_chunk({3, 5}, 9), 625);
    EXPECT_EQ(classified_cases_per_chunk({2, 63}, 21), 20);
    EXPECT_EQ(functions_per_chunk(48), 49);
    EXPECT_EQ(scored_cases_per_chunk(2), 833);
}

}  // namespace
}  // namespace zem::discriminant
