#pragma once

#include <string>
#include <vector>

#include "framework/output/sheet/results_sheet.hpp"
#include "modules/survival_regression/settings.hpp"
#include "modules/survival_regression/stats/estimation.hpp"
#include "modules/survival_regression/stats/inference.hpp"

namespace zem::regression {

struct VariableNames {
    std::vector<std::string> predictors;
    std::string time;  ///< "No.days" when it comes from dates
};

VariableNames variable_names(const Settings& settings);

/// One row for each predictor, and a last one for the time.
ResultsSheetCall means_table(const Sample& sample, const VariableNames& names);

/// These two have one row for each parameter: the predictors, then "Constant" and "Sigma".
ResultsSheetCall parameter_table(const RegressionResult& result, const VariableNames& names);
ResultsSheetCall covariance_table(const RegressionResult& result, const VariableNames& names);

ResultsSheetCall strata_table(const StrataComparison& comparison);

}  // namespace zem::regression
