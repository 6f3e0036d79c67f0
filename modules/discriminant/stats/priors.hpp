#pragma once

#include <vector>

#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

enum class PriorOption { proportional, equal, user_defined };

/// The user's choice of a priori probabilities, which lasts from one classification to the next.
class Priors {
public:
    /// What became of the values given to `define`.
    enum class Verdict {
        accepted,
        rescaled,      ///< they did not add up to 1, and were divided by their sum
        out_of_range,  ///< one is not within 0 < p < 1; the option is `proportional` again
    };

    PriorOption option() const { return option_; }

    /// Moves on to the next option. User-defined values start as the group proportions.
    void cycle(const GroupStatistics& data);

    /// Takes user-defined values, one per group.
    Verdict define(std::vector<double> probabilities);

    /// For a new data pass: user-defined values stay for as many groups, and otherwise give way
    /// to `proportional`.
    void follow_groups(int groups);

    /// The probability of each group under the current option.
    std::vector<double> probabilities(const GroupStatistics& data) const;

private:
    PriorOption option_ = PriorOption::proportional;
    std::vector<double> user_defined_;
};

}  // namespace zem::discriminant
