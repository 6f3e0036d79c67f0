#pragma once

#include <span>
#include <string>

#include "modules/anova/results/analysis.hpp"
#include "modules/anova/stats/engine/covariate_fit.hpp"

namespace zem::anova {

/// "Regression Results (Covariates)" for a fit of the named variables, until Esc. `error_name`
/// says in which error it was made.
void mnv_show_covariate_regression(const Analysis& analysis, const CovariateFit& fit,
                                   std::span<const std::string> names,
                                   const std::string& error_name);

/// The same for the measures, summed over the occasions.
void run_within_cells_regression(const Analysis& analysis);

}  // namespace zem::anova
