#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "modules/survival/life_table/stats/life_table.hpp"
#include "tests/support/survival_samples.hpp"

namespace zem::survival {

/// The rows are {lower limit, withdrawn, dying}. Throws when the table is refused.
inline LifeTable table_of(std::vector<IntervalCounts> rows, double entering,
                          EmptyIntervals empty_intervals = EmptyIntervals::half_a_death) {
    return std::get<LifeTable>(sur_compute_life_table(std::move(rows), entering, empty_intervals));
}

/// Lung cancer patients in intervals of 100 days.
inline LifeTable lung_table() {
    const auto cases = read_observations({.name = "lung", .status = "STATUS", .censored_code = 1});
    const IntervalGrid grid = grid_of_width(largest_time(cases), 100).value();
    return table_of(tabulate(cases, grid), static_cast<double>(cases.size()));
}

/// Weeks to weaning, given as a table of unequal intervals.
inline LifeTable weaning_table() {
    const test::CsvTable csv("survival/weaning");
    std::vector<IntervalCounts> rows;
    for (std::size_t row = 0; row < csv.rows(); ++row) {
        rows.push_back({.lower_limit = csv.at(row, "LOWER").value(),
                        .withdrawn = csv.at(row, "WITHDRWN").value(),
                        .dying = csv.at(row, "DYING").value()});
    }
    return table_of(rows, 927);
}

}  // namespace zem::survival
