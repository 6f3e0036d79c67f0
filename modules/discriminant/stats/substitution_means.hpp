#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/data/cases/value_limits.hpp"

namespace zem::discriminant {

/// The mean of each variable's valid values, which stands in for its missing ones.
class SubstitutionMeans {
public:
    explicit SubstitutionMeans(int variables) : counts_(variables), means_(variables) {}

    /// Adds `copies` of a value that is not the missing-data code. Sizes above 1E15 are left out.
    void add(int variable, double value, std::int64_t copies = 1);

    /// The last variable with fewer than two values; the means are usable only when there is none.
    std::optional<int> sparse_variable() const;

    std::span<const double> means() const { return means_; }

private:
    std::vector<std::int64_t> counts_;
    std::vector<double> means_;
};

}  // namespace zem::discriminant
