#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "modules/common/algebra/matrix.hpp"

namespace zem {

/// Count, means and centred sums of squares and cross products of a stream of vectors. It is
/// updated about the running mean (Welford 1962), so data far from zero lose no digits.
class Moments {
public:
    Moments() = default;
    explicit Moments(int variables);

    /// Adds `copies` equal observations in one step. Allocates nothing.
    void add(std::span<const double> x, std::int64_t copies = 1);

    /// Adds all observations of another stream of the same variables.
    void merge(const Moments& other);

    int variables() const { return sscp_.order(); }
    std::int64_t count() const { return count_; }
    std::span<const double> means() const { return means_; }

    /// The sum of (x - mean)(x - mean)'.
    const SymmetricMatrix& sscp() const { return sscp_; }

private:
    std::int64_t count_ = 0;
    std::vector<double> means_;
    std::vector<double> deviation_;
    SymmetricMatrix sscp_;
};

}  // namespace zem
