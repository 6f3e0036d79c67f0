#pragma once

#include <optional>

#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

/// Reduces the cases of the current file to the statistics of their groups: in one pass, or in two
/// when means stand in for missing values. Empty after a break or a refusal, which has been shown.
std::optional<GroupStatistics> dsc_read_data(const DiscrimSpec& spec);

}  // namespace zem::discriminant
