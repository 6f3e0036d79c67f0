#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "modules/common/stats/moments.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

/// Why the cases allow no analysis.
enum class GroupFault {
    empty_group,
    single_case,    ///< a group has only one case
    zero_variance,  ///< a variable is constant within a group
    not_finite,     ///< a value was not a number, or so large that its square overflows
};

/// Reduces a stream of cases to `GroupStatistics` in one pass, without storing them.
class GroupMoments {
public:
    GroupMoments(int groups, int variables);

    /// Adds `copies` equal cases with a value for every variable. Allocates nothing.
    void add(int group, std::span<const double> values, std::int64_t copies = 1) {
        groups_[group].add(values, copies);
    }

    /// The statistics, or the first fault: the sizes of all groups are tested before any variance.
    std::variant<GroupStatistics, GroupFault> statistics() const;

private:
    int variables_;
    std::vector<Moments> groups_;
};

}  // namespace zem::discriminant
