#pragma once

#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"

namespace zem::discriminant {

/// One run under the current options, with the results menu at its end or after every step.
void dsc_run_stepwise(Settings& settings, const Labels& labels, const GroupStatistics& data);

}  // namespace zem::discriminant
