/*
 * Builds one linear function per group from the entered variables; its value for a case ranks the
 * groups as posteriors with proportional priors would.
 */
#include "modules/discriminant/stats/classification_functions.hpp"

#include <cassert>
#include <cmath>
#include <span>

namespace zem::discriminant {

std::vector<ClassificationFunction> classification_functions(const Model& model) {
    assert(model.size() > 0);
    const GroupStatistics data = model.entered_data();
    // `inverse_within` inverts W itself, so the factor N - g turns it into the inverse of W / (N -
    // g).
    const SymmetricMatrix precision =
        model.inverse_within() * static_cast<double>(data.within_df());

    std::vector<ClassificationFunction> functions;
    for (int group = 0; group < data.groups(); ++group) {
        const std::span<const double> means = data.group_means.row(group);
        const std::vector<double> coefficients = precision * means;
        const double constant = std::log(data.proportion(group)) - dot(coefficients, means) / 2;
        functions.push_back({.coefficients = coefficients, .constant = constant});
    }
    return functions;
}

}  // namespace zem::discriminant
