/*
 * Builds the hypothesis and error variations of a test and adjusts both for the covariates.
 * mnv_test_effect picks the error term, contrasts, transformation and rule for an effect and
 * passes them to test_contrasts, which computes both variations on the same transformation before
 * adjusting them. A refusal at any step ends the test and goes back to the caller.
 */
#include "modules/anova/stats/engine/test_matrices.hpp"

#include <utility>

#include "modules/anova/stats/engine/coefficients.hpp"

namespace zem::anova {
namespace {

Outcome<Variation> error_variation(const CellTable& table, const Transformation& transformation,
                                   const ErrorTerm& term) {
    // An empty term means the variation within cells. Otherwise the term's own contrasts and
    // empty-cell rule apply, not those of the hypothesis.
    if (!term) return within_variation(table, transformation);
    return contrast_variation(table, between_contrasts(table.design(), *term), transformation,
                              empty_cell_rule(*term));
}

}  // namespace

Outcome<TestMatrices> mnv_adjust_for_covariates(const Variation& hypothesis, const Variation& error,
                                                const Transformation& transformation) {
    TestMatrices test{.hypothesis = hypothesis, .error = error, .transformation = transformation};
    if (transformation.covariates() == 0) return test;

    // H cannot be adjusted by itself. With one dependent and one covariate, let H have squares 10
    // and 6 with product 6, and E have 20 and 4 with product 4. H + E leaves 30 - 10 * 10 / 10 =
    // 20, E leaves 20 - 4 * 4 / 4 = 16, so the adjusted H is 4.
    Variation both = hypothesis;
    both += error;
    const auto reduced = CovariateFit::of(both, transformation.dependents());
    test.regression = CovariateFit::of(error, transformation.dependents());
    if (!reduced || !test.regression) return Refusal::singular_covariates;
    test.error = test.regression->residual();
    test.hypothesis = excess(reduced->residual(), test.error);
    return test;
}

Outcome<TestMatrices> test_contrasts(const CellTable& table, const Matrix& between,
                                     const Transformation& transformation,
                                     const ErrorTerm& error_term, EmptyCellRule rule) {
    const auto error = error_variation(table, transformation, error_term);
    if (!error) return error.refusal();
    const auto hypothesis = contrast_variation(table, between, transformation, rule);
    if (!hypothesis) return hypothesis.refusal();
    auto adjusted = mnv_adjust_for_covariates(*hypothesis, *error, transformation);
    if (!adjusted) return adjusted;

    TestMatrices test = *std::move(adjusted);
    // The adjustment builds a new result without these two fields, so they are filled in
    // afterwards.
    test.error_term = error_term;
    test.filled_cell_averages = hypothesis->filled_cell_averages;
    return test;
}

Outcome<TestMatrices> mnv_test_effect(const CellTable& table, const Effect& effect) {
    const Design& design = table.design();
    const auto error_term = mnv_find_error_term(design, effect);
    if (!error_term) return error_term.refusal();
    return test_contrasts(table, between_contrasts(design, effect),
                          effect_transformation(design, effect), *error_term,
                          empty_cell_rule(effect));
}

}  // namespace zem::anova
