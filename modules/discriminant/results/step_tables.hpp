/*
 * Declares the builders that turn a model, its group distances or its steps into sheets for the
 * caller to show.
 */
#pragma once

#include <span>
#include <vector>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/stats/group_distances.hpp"
#include "modules/discriminant/stats/model.hpp"
#include "modules/discriminant/stats/stepwise.hpp"

namespace zem::discriminant {

ResultsSheetCall variables_in_table(const Model& model, const Labels& labels);
ResultsSheetCall variables_not_in_table(const Model& model, const Labels& labels);

/// The squared distances between the groups, their F-values and their p-levels.
std::vector<ResultsSheetCall> distance_tables(const GroupDistances& distances,
                                              const Labels& labels);

// One row for each step, in the order given; an empty span gives the headings alone.
ResultsSheetCall step_summary_table(std::span<const Step> steps, const Labels& labels);

}  // namespace zem::discriminant
