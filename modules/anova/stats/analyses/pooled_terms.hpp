#pragma once

#include <vector>

#include "modules/anova/stats/engine/test_matrices.hpp"

namespace zem::anova {

enum class PooledError {
    within,
    customized,          ///< the sum of other effects
    total_minus_effect,  ///< for Latin squares and other incomplete designs
};

/// Several effects tested as one.
struct AnovaPooledTerms {
    std::vector<FactorSet> effects;
    PooledError error_kind = PooledError::within;
    std::vector<FactorSet> error_effects;  ///< of a customized error
};

/// Tests the members' contrasts stacked into one hypothesis, which is then adjusted for the
/// covariates as a single effect; a customized error is pooled in the same way. Members that differ
/// in their within factors share no transformed variables; each then adds its sums over its within
/// contrasts, as in the averaged test, and the result has one variable for each measure.
Outcome<TestMatrices> test_pooled_terms(const CellTable& table, const AnovaPooledTerms& terms);

}  // namespace zem::anova
