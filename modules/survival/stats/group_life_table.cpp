/*
 * Builds one actuarial life table per group on a single grid that spans the times of all groups,
 * so that rows with the same index cover the same interval and can be compared. Each table carries
 * the number entering and the proportion surviving from row to row.
 */
#include "modules/survival/stats/group_life_table.hpp"

#include <algorithm>
#include <cassert>

#include "modules/survival/life_table/stats/intervals.hpp"

namespace zem::survival {
namespace {

GroupLifeTable life_table_of(std::span<const Observation> members, const IntervalGrid& grid) {
    GroupLifeTable table;
    auto entering = static_cast<double>(members.size());
    std::optional<double> cumulative = 1.0;
    for (const IntervalCounts& counts : tabulate(members, grid)) {
        // The row takes `cumulative` before this interval's own survival is multiplied in, since
        // it describes the start of the interval.
        GroupInterval interval{.lower_limit = counts.lower_limit,
                               .entering = entering,
                               .censored = counts.withdrawn,
                               .dying = counts.dying,
                               .cumulative = cumulative};
        if (entering > 0) {
            // Those withdrawn count as exposed for half the interval: with 10 entering, 2
            // withdrawn and 3 dying, the proportion surviving is 1 - 3/9 = 0.667.
            interval.surviving = 1 - counts.dying / (entering - counts.withdrawn / 2);
            *cumulative *= *interval.surviving;
        } else if (cumulative != 0.0) {
            // The first interval that nobody enters still shows the last known value, and later
            // ones are empty. A 0 is kept, because no later interval could raise it.
            cumulative.reset();
        }
        table.push_back(interval);
        entering -= counts.withdrawn + counts.dying;
    }
    return table;
}

}  // namespace

std::vector<GroupLifeTable> group_life_tables(std::span<const Observation> observations,
                                              int groups) {
    assert(!observations.empty());
    // The range of an empty sample is undefined, hence the assertion above.
    const auto [first, last] = std::ranges::minmax(observations, {}, &Observation::time);
    const IntervalGrid grid = grid_of_count(first.time, last.time, GROUP_TABLE_INTERVALS);

    std::vector<GroupLifeTable> tables;
    for (int group = 0; group < groups; ++group) {
        tables.push_back(life_table_of(of_group(observations, group), grid));
    }
    return tables;
}

}  // namespace zem::survival
