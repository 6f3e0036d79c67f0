#pragma once

#include <span>
#include <string>
#include <string_view>

#include "modules/discriminant/stats/group_statistics.hpp"
#include "modules/discriminant/stats/priors.hpp"

namespace zem::discriminant {

std::string_view prior_option_text(PriorOption option);

/// Moves on to the next kind of a priori probabilities, and asks for user-defined ones.
void dsc_cycle_prior_option(Priors& priors, const GroupStatistics& data,
                            std::span<const std::string> group_labels);

}  // namespace zem::discriminant
