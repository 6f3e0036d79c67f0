/*
 * Builds the tables of what each possible removal or entry would do to the model. Both public
 * functions pass their list of variables and the matching degrees of freedom to `tabulate`, which
 * has `describe` fill each row.
 */
#include "modules/discriminant/stats/variable_tables.hpp"

#include <algorithm>
#include <span>

namespace zem::discriminant {
namespace {

/// Below this tolerance a residual variance is rounding error, and a ratio of two means nothing.
constexpr double ROUNDING_TOLERANCE = 1.0e-13;

VariableRow describe(const Model& model, int variable, DegreesOfFreedom df) {
    VariableRow row{.variable = variable, .tolerance = model.tolerance(variable)};
    const double ratio = model.lambda_ratio(variable).value_or(0.0);
    // An absent ratio has become 0 and ends here too, so the row keeps only its variable and
    // tolerance.
    if (ratio == 0 || row.tolerance < ROUNDING_TOLERANCE || df.df1 < 1 || df.df2 < 1) return row;

    row.wilks_lambda = std::min(model.wilks_lambda() * ratio, 1.0);
    // Removing a variable with ratio 1.25 from a model with lambda 0.4 gives lambda 0.5 and
    // partial lambda 0.8.
    row.partial_lambda = model.contains(variable) ? 1.0 / ratio : ratio;
    const FTest test = partial_lambda_test(*row.partial_lambda, df);
    row.f = test.f;
    row.p = test.p;
    return row;
}

VariableTable tabulate(const Model& model, std::span<const int> variables, DegreesOfFreedom df) {
    VariableTable table{.df = df};
    for (const int variable : variables) {
        table.rows.push_back(describe(model, variable, df));
    }
    return table;
}

}  // namespace

VariableTable variables_in_model(const Model& model) {
    return tabulate(model, model.in_model(), model.df_to_remove());
}

VariableTable variables_not_in_model(const Model& model) {
    return tabulate(model, model.not_in_model(), model.df_to_enter());
}

}  // namespace zem::discriminant
