#pragma once

#include <optional>

#include "modules/anova/settings.hpp"

namespace zem::anova {

/// Asks for the covariates, or removes them when there are some.
void choose_covariates(AnovaSelection& selection);

/// Empty after Esc.
std::optional<CovariateKind> mnv_ask_covariate_kind();

}  // namespace zem::anova
