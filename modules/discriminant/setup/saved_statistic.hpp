#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

/// The save screen. It leaves the statistic and the priors in `choices`, and gives the variables of
/// the data file that are saved with it. Empty after Esc.
std::optional<std::vector<int>> dsc_select_saved_statistic(
    ResultChoices& choices, const GroupStatistics& data, std::span<const std::string> group_labels);

}  // namespace zem::discriminant
