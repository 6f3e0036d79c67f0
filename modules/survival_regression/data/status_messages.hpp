#pragma once

#include <string>
#include <string_view>

#include "modules/survival_regression/settings.hpp"
#include "modules/survival_regression/stats/outcome.hpp"

namespace zem::regression {

/// What the user is told. A break has no text, and that of the iteration limit is a question.
std::string_view status_message(RegressionStatus status);

/// The message of a failure, which names the predictor that it concerns.
std::string failure_text(const Failure& failure, const RegressionSettings& regression);

/// "stratum GROUP = 4 (male)" for a failure in the pass of one stratum, else empty.
std::string stratum_text(const Failure& failure, const Stratification& strata);

}  // namespace zem::regression
