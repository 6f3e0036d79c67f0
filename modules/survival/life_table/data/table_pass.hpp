#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "modules/survival/life_table/settings.hpp"
#include "modules/survival/life_table/setup/setup_frame.hpp"
#include "modules/survival/life_table/stats/intervals.hpp"

namespace zem::survival {

struct TableInput {
    std::vector<IntervalCounts> intervals;  ///< in the order of the file
    double withdrawn = 0;                   ///< their sum
};

/// Reads one interval from each case, every case of the file; a missing value, a negative count
/// or a case that the selection leaves out refuses the table. Weights play no part. Empty after a
/// refusal, which has been shown.
std::optional<TableInput> sur_read_life_table_input(const TableVariables& variables,
                                                    const SetupFrame& frame);

}  // namespace zem::survival
