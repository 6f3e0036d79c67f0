#pragma once

#include <span>

#include "modules/discriminant/results/step_context.hpp"
#include "modules/discriminant/stats/canonical.hpp"

namespace zem::discriminant {

/// The tables, scores and plots of the canonical roots, until Esc.
void dsc_show_canonical(const StepContext& context, std::span<const CanonicalRoot> roots);

}  // namespace zem::discriminant
