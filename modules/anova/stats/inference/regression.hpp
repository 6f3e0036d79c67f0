#pragma once

#include <optional>
#include <vector>

#include "modules/anova/stats/inference/univariate.hpp"

namespace zem::anova {

/// The within-cells regression of the measures on the covariates, both summed over the occasions.
/// That of any other test is its `TestMatrices::regression`.
Outcome<CovariateFit> within_cells_regression(const CellTable& table);

/// The regression as a hypothesis against its residual, for the univariate and multivariate tables.
/// Its variables are those of the fit, untransformed.
TestMatrices regression_test(const CovariateFit& fit);

struct RegressionWeight {
    double b;
    std::optional<double> standard_error;
    std::optional<double> beta;
    std::optional<double> t;  ///< on the error df of the equation's test
    std::optional<double> p;
};

struct RegressionEquation {
    std::optional<double> r_square;  ///< empty for a variable that does not vary
    std::optional<double> multiple_r;
    FTest test;
    std::vector<RegressionWeight> weights;  ///< one for each covariate
};

RegressionEquation regression_equation(const CovariateFit& fit, int dependent);

}  // namespace zem::anova
