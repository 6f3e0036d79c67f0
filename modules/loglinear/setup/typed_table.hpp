#pragma once

#include "modules/loglinear/settings.hpp"

namespace zem::loglinear {

/// Asks on that row for the number of factors, then for the levels and the label of each. Once the
/// number has been given, Esc or too many cells leave the table undefined.
void type_table(LoglinSpec& spec, int row);

}  // namespace zem::loglinear
