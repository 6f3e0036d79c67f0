#pragma once

#include <string_view>

#include "modules/loglinear/data/loglin_table.hpp"
#include "modules/loglinear/stats/model.hpp"
#include "modules/loglinear/stats/settings.hpp"

namespace zem::loglinear {

/// Fits the model under a cycle counter, offers more cycles while it has not converged, and runs
/// the results menu.
void llm_fit_model(const LoglinTable& table, const Model& model, const FitSettings& settings);

/// That the model appears to be misspecified, with effects that others imply. It waits for a key.
void refuse_misspecified_model();

inline constexpr std::string_view NO_CONVERGENCE_TEXT =
    "Iterative proportional fitting did not converge; increase max. no. of iterations";

/// That a fit used every cycle allowed, on the row given, with a beep. It waits for a key.
void report_no_convergence(int row, std::string_view text = NO_CONVERGENCE_TEXT);

}  // namespace zem::loglinear
