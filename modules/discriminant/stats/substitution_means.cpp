/*
 * Keeps a running mean and a count for each variable, without storing the values.
 */
#include "modules/discriminant/stats/substitution_means.hpp"

#include <cmath>

namespace zem::discriminant {

void SubstitutionMeans::add(int variable, double value, std::int64_t copies) {
    if (std::isnan(value) || std::abs(value) > LARGEST_VALID_VALUE) return;
    counts_[variable] += copies;
    // The count already includes the new copies: after one 10, two copies of 4 have a share of 2/3
    // and move the mean to 6.
    const double share = static_cast<double>(copies) / static_cast<double>(counts_[variable]);
    means_[variable] += (value - means_[variable]) * share;
}

std::optional<int> SubstitutionMeans::sparse_variable() const {
    for (int variable = static_cast<int>(counts_.size()) - 1; variable >= 0; --variable) {
        if (counts_[variable] < 2) return variable;
    }
    return std::nullopt;
}

}  // namespace zem::discriminant
