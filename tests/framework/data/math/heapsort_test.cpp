/*
 * Checks that dat_heapsort sorts values in ascending order and moves a second array along with
 * them, including the order it gives to ties.
 */
#include "framework/data/math/heapsort.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace zem {
namespace {

using testing::ElementsAre;

TEST(Heapsort, SortsEveryPermutationAndCarriesTheCompanions) {
    std::vector<double> sorted;
    // sorted grows with size: at size 3 it holds 0, 1, 2. Size 0 tries the empty array.
    for (int size = 0; size <= 6; sorted.push_back(size++)) {
        std::vector<double> permutation = sorted;
        do {
            std::vector<double> values = permutation;
            std::vector<double> companions = permutation;
            dat_heapsort(values, companions);
            ASSERT_EQ(values, sorted);
            ASSERT_EQ(companions, sorted);
        } while (std::ranges::next_permutation(permutation).found);
    }
}

TEST(Heapsort, LeavesTiesInTheOrderOfTheHeap) {
    std::vector<double> values{2, 1, 2, 1, 2};
    std::vector<double> positions{0, 1, 2, 3, 4};
    dat_heapsort(values, positions);
    // A stable sort would give 1, 3, 0, 2, 4, so callers must not expect ties to keep their order.
    EXPECT_THAT(positions, ElementsAre(1, 3, 2, 4, 0));
}

}  // namespace
}  // namespace zem
