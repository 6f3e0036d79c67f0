#pragma once

#include "modules/survival/settings.hpp"

namespace zem::survival {

/// Describes the analysis at the head of its listing, if the report style asks for it.
void sur_print_spec_block(const Settings& settings);

}  // namespace zem::survival
