#pragma once

#include <optional>

#include "modules/anova/stats/design/effect.hpp"
#include "modules/common/algebra/matrix.hpp"

namespace zem::anova {

/// T, which takes the variables of a case to those that are tested: every measure under every
/// within contrast, the measure varying fastest, and behind them the covariates that adjust them.
struct Transformation {
    Matrix matrix;  ///< transformed variables by variables of the design
    int contrasts = 1;
    int measures = 1;

    int dependents() const { return contrasts * measures; }
    int covariates() const { return matrix.rows() - dependents(); }
};

/// Gram-Schmidt on the rows. Empty when a row is 0 or a combination of those before it.
std::optional<Matrix> orthonormal_rows(const Matrix& rows);

/// Whether covariates adjust a test with these within contrasts. Fixed covariates cancel out of a
/// comparison of occasions.
bool covariates_apply(const Design& design, const Matrix& within);

/// From contrasts of the occasions and of the measures, both as they stand. Changing covariates go
/// through the contrasts of the occasions too.
Transformation transformation(const Design& design, const Matrix& within, const Matrix& measures,
                              bool with_covariates);

/// From the orthonormal within contrasts of an effect; for an effect without a within factor that
/// is the sum over the occasions, scaled to length 1.
Transformation effect_transformation(const Design& design, const Effect& effect);

/// The variables as they are, with the occasions as so many measures.
Transformation identity_transformation(const Design& design);

}  // namespace zem::anova
