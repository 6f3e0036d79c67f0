#pragma once

#include "modules/discriminant/settings.hpp"

namespace zem::discriminant {

/// Reads the data of a complete definition once, then serves stepwise runs on them until the user
/// leaves the options panel.
void dsc_run_analysis(Settings& settings);

}  // namespace zem::discriminant
