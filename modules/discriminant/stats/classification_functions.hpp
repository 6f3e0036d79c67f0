#pragma once

#include <vector>

#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {

/// Fisher's linear function of one group, with S = W / (N - g).
struct ClassificationFunction {
    std::vector<double> coefficients;  ///< b = S^-1 m_k, in the order of `Model::in_model`
    double constant;                   ///< ln(n_k / N) - b'm_k / 2, whatever the priors
};

/// The function of each group. Needs an entered variable.
std::vector<ClassificationFunction> classification_functions(const Model& model);

}  // namespace zem::discriminant
