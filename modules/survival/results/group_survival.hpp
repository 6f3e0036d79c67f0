#pragma once

#include <span>
#include <string>

#include "framework/output/graph/graph_record.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/survival/results/labels.hpp"
#include "modules/survival/stats/group_life_table.hpp"

namespace zem::survival {

// The life tables over ten intervals, which both comparisons of groups offer.

enum class Surviving { in_interval, cumulative };

/// A line in per cent for each table, named by its legend.
GraphRecord group_survival_plot(std::span<const GroupLifeTable> tables,
                                std::span<const std::string> legends, Surviving kind);

/// Shows that plot from a menu of results. False, after a message, when it could not be shown.
bool show_group_survival_plot(std::span<const GroupLifeTable> tables,
                              std::span<const std::string> legends, Surviving kind);

ResultsSheetCall group_life_table_sheet(const GroupLifeTable& table, const Group& group);

/// The tables of two groups with their columns side by side.
ResultsSheetCall two_group_life_table_sheet(std::span<const GroupLifeTable> tables,
                                            std::span<const Group> groups);

}  // namespace zem::survival
