#pragma once

#include "modules/discriminant/settings.hpp"

namespace zem::discriminant {

/// Heads the listing of an analysis with its data, variables and groups, unless the report style
/// is BRIEF.
void dsc_show_data_specs(const DiscrimSpec& spec);

}  // namespace zem::discriminant
