/*
 * Ranks values by looking each one up in a sorted copy, so the ranks come back in the order of the
 * input.
 */
#include "modules/common/stats/midranks.hpp"

#include <algorithm>

namespace zem {

std::vector<double> midranks(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);

    std::vector<double> ranks;
    ranks.reserve(values.size());
    for (const double value : values) {
        const auto [first, last] = std::equal_range(sorted.begin(), sorted.end(), value);
        const auto smaller = static_cast<double>(first - sorted.begin());
        const auto tied = static_cast<double>(last - first);
        // In 10, 20, 20, 30 the value 20 has one smaller and two tied, which gives 1 + 3 / 2 =
        // 2.5.
        ranks.push_back(smaller + (tied + 1) / 2);
    }
    return ranks;
}

}  // namespace zem
