#pragma once

#include <cstdint>
#include <optional>

#include "modules/anova/stats/design/effect.hpp"
#include "modules/anova/stats/engine/covariate_fit.hpp"

namespace zem::anova {

/// Hypothesis and error of one test. Every analysis ends in this, and every table starts from it.
struct TestMatrices {
    // Over the transformed dependent variables, adjusted for the covariates. The df are those of
    // one such variable.
    Variation hypothesis;
    Variation error;

    Transformation transformation;

    /// A: the contrasts of the dependent variables as they were entered, each of length 1, are A
    /// times those tested, which are orthonormal. Empty when they are the same. The test of each
    /// contrast by itself is made on A H A' and A E A'.
    Matrix as_entered;

    /// The regression within the error; empty when no covariate adjusted this test.
    std::optional<CovariateFit> regression;

    ErrorTerm error_term;

    /// The hypothesis compares levels by their means over the filled cells, having no contrast that
    /// leaves the empty cells out.
    bool filled_cell_averages = false;

    int variables() const { return transformation.dependents(); }
    int contrasts() const { return transformation.contrasts; }
    int measures() const { return transformation.measures; }
    bool adjusted() const { return regression.has_value(); }
};

/// Sweeps the transformation's covariates out of E and out of H + E; the adjusted H is the
/// difference. The error loses one df for each.
Outcome<TestMatrices> mnv_adjust_for_covariates(const Variation& hypothesis, const Variation& error,
                                                const Transformation& transformation);

/// Tests the between contrasts on the transformed variables against the given error term; the rule
/// says what the empty cells leave of the contrasts.
Outcome<TestMatrices> test_contrasts(const CellTable& table, const Matrix& between,
                                     const Transformation& transformation,
                                     const ErrorTerm& error_term = {},
                                     EmptyCellRule rule = EmptyCellRule::estimable_part);

/// Tests an effect against the error term that `mnv_find_error_term` gives it, by the empty-cell
/// rule that `empty_cell_rule` gives each.
Outcome<TestMatrices> mnv_test_effect(const CellTable& table, const Effect& effect);

}  // namespace zem::anova
