#pragma once

#include <optional>
#include <span>

#include "framework/output/graph/graph_record.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/survival/results/labels.hpp"
#include "modules/survival/stats/several_groups.hpp"

namespace zem::survival {

ResultsSheetCall times_and_scores_sheet(std::span<const ScoredObservation> scored,
                                        std::span<const Group> groups);

ResultsSheetCall group_score_sheet(const GroupComparison& comparison,
                                   std::span<const Group> groups);

/// A row for each group, a rule, and a row for all of them.
ResultsSheetCall descriptive_sheet(std::span<const Observation> observations,
                                   std::span<const Group> groups);

/// The survival times behind a row of that sheet. Empty for the rule.
std::optional<GraphRecord> out_variable_histogram(std::span<const Observation> observations,
                                                  std::span<const Group> groups, int row);

GraphRecord score_sum_plot(const GroupComparison& comparison, std::span<const Group> groups);

}  // namespace zem::survival
