#pragma once

#include <optional>
#include <vector>

#include "modules/anova/stats/engine/test_matrices.hpp"

namespace zem::anova {

/// The contrasts as entered, one to a row. `between_contrasts` and `within_contrasts` multiply the
/// sets out.
struct PlannedContrasts {
    /// One set for each between factor, or one over all groups; none without such factors.
    std::vector<Matrix> between;
    /// One set for each within factor, or one over all occasions; none without such factors.
    std::vector<Matrix> within;
    /// Over the measures of an occasion; without it they enter unchanged.
    std::optional<Matrix> measures;
};

/// Whether a set of so many contrasts and coefficients is within the capacity limits.
bool contrast_set_fits(const Design& design, int contrasts, int coefficients);

/// Whether the transformed variables, covariates included, are within the capacity limits.
bool transformed_variables_fit(const Design& design, const PlannedContrasts& contrasts);

/// Tests the contrasts against the within-cells error, random factors or not. In a design with
/// repeated measures those of the occasions and the measures are made orthonormal for the tests of
/// the set, and each is tested by itself as entered. A contrast that is all 0 or a combination of
/// others is refused as near singular.
Outcome<TestMatrices> test_planned_comparison(const CellTable& table,
                                              const PlannedContrasts& contrasts);

}  // namespace zem::anova
