#pragma once

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/survival/life_table/stats/life_table.hpp"

namespace zem::survival {

/// One row for each interval. What the table does not estimate for an interval is missing.
ResultsSheetCall life_table_sheet(const LifeTable& table);

}  // namespace zem::survival
