#pragma once

#include "modules/survival_regression/settings.hpp"

namespace zem::regression {

/// The variables, codes and options of the analysis on a new page of the listing, if the report
/// style asks for them.
void srg_print_specification(const Settings& settings);

}  // namespace zem::regression
