#pragma once

#include <span>
#include <string_view>

#include "modules/loglinear/results/slice_sheet.hpp"
#include "modules/loglinear/stats/model_fit.hpp"

namespace zem::loglinear {

/// Asks for two factors, below the description of the table, and shows or prints the values slice
/// by slice.
void llm_show_observed_table(std::span<const Factor> factors, const Table& values,
                             std::string_view title, CellForm form);

/// The observed margin of each class of the fitted model, slice by slice.
void llm_show_marginal_tables(std::span<const Factor> factors, const ModelFit& fit, double delta);

}  // namespace zem::loglinear
