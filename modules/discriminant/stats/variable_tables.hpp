#pragma once

#include <optional>
#include <vector>

#include "modules/discriminant/stats/f_test.hpp"
#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {

/// What removing an entered variable, or entering another, would do. The lambdas and the test are
/// empty for a variable that the entered ones determine completely.
struct VariableRow {
    int variable;
    std::optional<double> wilks_lambda;  ///< of the model after that step
    std::optional<double> partial_lambda;
    std::optional<double> f;  ///< to remove or to enter
    std::optional<double> p;
    double tolerance;

    double r_squared() const { return 1.0 - tolerance; }
};

struct VariableTable {
    DegreesOfFreedom df;  ///< of all its tests
    std::vector<VariableRow> rows;
};

/// A row for each of `Model::in_model`.
VariableTable variables_in_model(const Model& model);

/// A row for each of `Model::not_in_model`, deselected variables included.
VariableTable variables_not_in_model(const Model& model);

}  // namespace zem::discriminant
