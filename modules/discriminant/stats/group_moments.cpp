/*
 * Gathers moments separately for each group and pools them into the statistics of the whole
 * analysis. `statistics` looks for faults in the groups first, since pooling divides by n_k - 1,
 * and tests the pooled result for overflow last.
 */
#include "modules/discriminant/stats/group_moments.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

namespace zem::discriminant {
namespace {

std::optional<GroupFault> find_fault(std::span<const Moments> groups) {
    for (const Moments& group : groups) {
        if (group.count() == 0) return GroupFault::empty_group;
        if (group.count() == 1) return GroupFault::single_case;
    }
    for (const Moments& group : groups) {
        for (int i = 0; i < group.variables(); ++i) {
            // A sum of squares that is NaN fails this comparison and passes on to the finiteness
            // test in `statistics`.
            if (group.sscp()(i, i) <= 0) return GroupFault::zero_variance;
        }
    }
    return std::nullopt;
}

double standard_deviation(double sum_of_squares, std::int64_t cases) {
    // Needs two or more cases, which `find_fault` has made sure of for each group.
    return std::sqrt(sum_of_squares / static_cast<double>(cases - 1));
}

GroupStatistics pool(std::span<const Moments> groups, int variables) {
    const int group_count = static_cast<int>(groups.size());
    GroupStatistics data{.group_means = Matrix(group_count, variables),
                         .group_std_dev = Matrix(group_count, variables),
                         .within_sscp = SymmetricMatrix(variables)};
    // The scatter of the centroids, each taken n_k times, is the between-groups matrix.
    Moments centroids(variables);
    for (int k = 0; k < group_count; ++k) {
        const Moments& group = groups[k];
        data.group_sizes.push_back(group.count());
        data.within_sscp += group.sscp();
        // Adding a mean n_k times makes the count N, the means the total means and the scatter B.
        // Groups of 2 and 3 cases with means 1 and 6 give a total mean of 4 and B = 2 * 9 + 3 * 4
        // = 30.
        centroids.add(group.means(), group.count());
        for (int i = 0; i < variables; ++i) {
            data.group_means(k, i) = group.means()[i];
            data.group_std_dev(k, i) = standard_deviation(group.sscp()(i, i), group.count());
        }
    }
    data.cases = centroids.count();
    data.total_means.assign(centroids.means().begin(), centroids.means().end());
    data.between_sscp = centroids.sscp();
    // T is the sum of W and B, so both must be complete by now.
    const SymmetricMatrix total = data.total_sscp();
    for (int i = 0; i < variables; ++i) {
        data.total_std_dev.push_back(standard_deviation(total(i, i), data.cases));
    }
    return data;
}

}  // namespace

GroupMoments::GroupMoments(int groups, int variables)
    : variables_(variables), groups_(groups, Moments(variables)) {
    assert(groups > 0 && variables > 0);
}

std::variant<GroupStatistics, GroupFault> GroupMoments::statistics() const {
    if (const auto fault = find_fault(groups_)) return *fault;
    GroupStatistics data = pool(groups_, variables_);
    // W and B both enter the total deviations, so a NaN or an infinity on the diagonal of either
    // shows up here, whichever group it came from.
    if (!std::ranges::all_of(data.total_std_dev, [](double s) { return std::isfinite(s); })) {
        return GroupFault::not_finite;
    }
    return data;
}

}  // namespace zem::discriminant
