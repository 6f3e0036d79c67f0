#pragma once

#include <cstdint>
#include <optional>

#include "modules/survival/life_table/settings.hpp"
#include "modules/survival/life_table/stats/hazard_fit.hpp"
#include "modules/survival/life_table/stats/life_table.hpp"

namespace zem::survival {

struct LifeTableResult {
    CensoringCounts counts;  ///< of a table: all who enter and are not withdrawn are complete
    std::optional<std::int64_t> cases_before_weighting;  ///< empty without weights
    LifeTable table;
    LifeTableFits fits;
};

/// Reads the data file, computes the life table and fits the models, below the set-up screen.
/// Empty after a refusal, which has been shown. An interval width that does not suit the data
/// switches `settings` to the number of intervals.
std::optional<LifeTableResult> sur_run_life_table(const TimeSettings& times,
                                                  LifeTableSettings& settings);

}  // namespace zem::survival
