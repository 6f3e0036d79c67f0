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
    std::int64_t withdrawn = 0;             ///< the sum of the whole parts
};

/// Reads one interval from each case; one with a missing value or a negative count is passed over.
/// Empty after a refusal, which has been shown.
std::optional<TableInput> sur_read_life_table_input(const TableVariables& variables,
                                                    const SetupFrame& frame);

}  // namespace zem::survival
