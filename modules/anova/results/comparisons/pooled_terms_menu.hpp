#pragma once

#include "modules/anova/results/analysis.hpp"

namespace zem::anova {

/// Asks for a customized effect and its error term, and shows their test.
void mnv_specify_pooled_terms(const Analysis& analysis);

}  // namespace zem::anova
