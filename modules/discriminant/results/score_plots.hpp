#pragma once

#include <optional>

#include "framework/output/graph/graph_record.hpp"
#include "modules/discriminant/results/canonical_cases.hpp"

namespace zem::discriminant {

// Roots and groups are indexes. A plot is empty after a break or a refusal, which has been shown.

/// The scores on one root: of one group or, without a group, of every case.
std::optional<GraphRecord> score_histogram(const ScoreRequest& request, int root,
                                           std::optional<int> group);

/// The scores on two roots. While there is room each group has its own marker, and a case of no
/// group is left out.
std::optional<GraphRecord> score_scatterplot(const ScoreRequest& request, int x_root, int y_root);

/// These ask for the group and the roots, and show the plot. The last needs two roots.
void show_group_histogram(const ScoreRequest& request);
void show_combined_histogram(const ScoreRequest& request);
void show_score_scatterplot(const ScoreRequest& request);

}  // namespace zem::discriminant
