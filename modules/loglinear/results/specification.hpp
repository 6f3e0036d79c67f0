#pragma once

#include "modules/loglinear/settings.hpp"

namespace zem::loglinear {

/// The variables, the selection and the kind of input at the head of the listing, unless the
/// report style leaves them out.
void llm_print_specification(const LoglinSpec& spec);

}  // namespace zem::loglinear
