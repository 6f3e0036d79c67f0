#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/stats/classification_matrix.hpp"
#include "modules/discriminant/stats/classifier.hpp"
#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {

/// A column for each group, in as many tables as the groups need.
std::vector<ResultsSheetCall> classification_function_tables(const Model& model,
                                                             const Labels& labels);

ResultsSheetCall classification_matrix_table(const ClassificationMatrix& matrix,
                                             std::span<const double> priors, const Labels& labels);

/// The titles and columns of a listing of classified cases.
ResultsSheetCall case_results_sheet(CaseStatistic statistic, std::span<const double> priors,
                                    const Labels& labels);

/// A row of that listing, without its label. It is marked when the case is put into a group other
/// than its own: by the nearest centroid among distances, else by the posterior probability.
SheetRow case_results_row(CaseStatistic statistic, const Classification& result,
                          std::optional<int> observed, const Labels& labels);

}  // namespace zem::discriminant
