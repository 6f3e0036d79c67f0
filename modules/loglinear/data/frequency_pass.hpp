#pragma once

#include "modules/loglinear/settings.hpp"
#include "modules/loglinear/stats/table.hpp"

namespace zem::loglinear {

enum class CountingEnd {
    complete,
    duplicated_cells,  ///< complete, and the first frequency of each cell was taken
    surplus_values,    ///< the table was full before the file ended
    negative_frequency,
    broken,  ///< by the user, or by a read error that has been reported
};

struct CountedTable {
    Table counts;
    CountingEnd end;
};

/// The pass over the current data file for a defined table. A weighted case is read once for each
/// of its copies.
CountedTable count_frequencies(const LoglinSpec& spec);

}  // namespace zem::loglinear
