#pragma once

#include <span>
#include <string>

#include "modules/discriminant/stats/group_statistics.hpp"
#include "modules/discriminant/stats/priors.hpp"

namespace zem::discriminant {

/// The panel before every classification: case selection and a priori probabilities. True when
/// the user goes on and the data file can be read.
bool dsc_edit_classify_options(Priors& priors, const GroupStatistics& data,
                               std::span<const std::string> group_labels);

}  // namespace zem::discriminant
