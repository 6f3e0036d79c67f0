#pragma once

#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

/// The menu of covariances, correlations, means and standard deviations, until Esc.
void dsc_show_descriptives(const DiscrimSpec& spec, const Labels& labels,
                           const GroupStatistics& data);

}  // namespace zem::discriminant
