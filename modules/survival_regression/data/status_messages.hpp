#pragma once

#include <string_view>

#include "modules/survival_regression/stats/outcome.hpp"

namespace zem::regression {

/// What the user is told. A break has no text, and that of the iteration limit is a question.
std::string_view status_message(RegressionStatus status);

}  // namespace zem::regression
