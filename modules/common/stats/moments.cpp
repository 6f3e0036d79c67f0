/*
 * Accumulates means and centred cross products one observation at a time, with equal copies taken
 * as a single step.
 */
#include "modules/common/stats/moments.hpp"

#include <cassert>
#include <cstddef>

namespace zem {

Moments::Moments(int variables) : means_(variables), deviation_(variables), sscp_(variables) {}

void Moments::add(std::span<const double> x, std::int64_t copies) {
    assert(x.size() == means_.size() && copies >= 0);
    if (copies == 0) {
        return;
    }
    const auto before = static_cast<double>(count_);
    count_ += copies;
    const double share = static_cast<double>(copies) / static_cast<double>(count_);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double deviation = x[i] - means_[i];
        deviation_[i] = deviation;
        means_[i] += share * deviation;
    }
    // The deviations are from the old means, which the factor corrects. For 1 and then 3 it is 1 *
    // 1/2, and 2 * 2 * 1/2 = 2 is the sum of squares about the mean 2.
    sscp_.add_outer_product(deviation_, before * share);
}

// The other stream's inner spread is added first; its means, entered as count_ copies, then supply
// the spread between the two streams.
void Moments::merge(const Moments& other) {
    sscp_ += other.sscp_;
    add(other.means_, other.count_);
}

}  // namespace zem
