#pragma once

#include <optional>

#include "framework/data/cases/case_reader.hpp"
#include "modules/survival_regression/settings.hpp"
#include "modules/survival_regression/stats/outcome.hpp"
#include "modules/survival_regression/stats/sample.hpp"

namespace zem::regression {

/// Reads the cases of one stratum or, without a code, those of all listed strata (every case when
/// the analysis is not stratified). A weighted case enters once for each copy; one that has neither
/// censoring code is passed over. Once the sample is full, any further case is one too many.
Outcome<Sample> srg_read_regression_data(const Settings& settings, std::optional<int> stratum,
                                         const PassOptions& options = {});

}  // namespace zem::regression
