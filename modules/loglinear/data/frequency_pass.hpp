#pragma once

#include <cstdint>

#include "modules/loglinear/settings.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

enum class CountingEnd {
    complete,
    duplicated_cells,  ///< complete, and the first frequency of each cell was taken
    surplus_values,    ///< the table was full before the file ended
    negative_frequency,
    missing_count,     ///< in a typed table
    case_passed_over,  ///< by the selection, in a typed table
    too_few_counts,    ///< the file ended before a typed table was full
    broken,            ///< by the user, or by a read error that has been reported
};

/// Where a typed table lacks a count.
struct MissingCount {
    std::int64_t case_number = 0;
    int variable = 0;         ///< of a missing count
    std::int64_t counts = 0;  ///< found in a file that ended too soon
};

struct CountedTable {
    Table counts;
    CountingEnd end;
    MissingCount missing;  ///< after `missing_count`, `case_passed_over` or `too_few_counts`
};

/// The pass over the current data file for a defined table. A weighted case counts once for each
/// of its copies; a typed table takes each count once, whatever the weight.
CountedTable count_frequencies(const LoglinSpec& spec);

}  // namespace zem::loglinear
