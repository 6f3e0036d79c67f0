/*
 * Checks the inverse of the normal distribution against table values and its refusal of impossible
 * probabilities.
 */
#include "modules/common/stats/normal_quantile.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace zem {
namespace {

TEST(NormalQuantile, MatchesTablesInTheCentreAndInBothTails) {
    for (const auto& [p, z] : {std::pair{0.5, 0.0},
                               {0.75, 0.6744897502},
                               {0.9, 1.2815515655},
                               {0.975, 1.9599639845},
                               {0.999, 3.0902323062}}) {
        EXPECT_NEAR(srg_normal_quantile(p).value(), z, 1e-6);
        // The lower tail mirrors the upper one, so each table value serves twice.
        EXPECT_NEAR(srg_normal_quantile(1 - p).value(), -z, 1e-6);
    }
}

TEST(NormalQuantile, NeedsAProbabilityBetweenZeroAndOne) {
    // At 0 and 1 the quantile would be infinite; NaN fails every comparison, so a mere test for p
    // <= 0 or p >= 1 would let it through.
    for (const double p : {0.0, 1.0, -0.1, std::nan("")}) {
        EXPECT_FALSE(srg_normal_quantile(p));
    }
}

}  // namespace
}  // namespace zem
