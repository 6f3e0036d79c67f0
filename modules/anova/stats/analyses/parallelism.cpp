/*
 * Tests whether covariate slopes differ between groups by fitting the within-cell regression
 * twice, once with the covariates alone and once with products of covariates and effect coding
 * added. What the products take off the residual becomes the hypothesis, and what they leave is
 * the error.
 */
#include "modules/anova/stats/analyses/parallelism.hpp"

#include <vector>

#include "modules/anova/stats/engine/coefficients.hpp"

namespace zem::anova {
namespace {

constexpr std::size_t MAX_CROSS_PRODUCTS = 15000;

/// Within-cell cross products of the variables and, behind them, of each covariate times each row
/// of the effect's coding.
Variation with_slope_terms(const CellTable& table, const Matrix& coding, int order) {
    const Design& design = table.design();
    std::vector<int> source(order);
    std::vector<double> factor(order, 1.0);
    for (int v = 0; v < design.variables(); ++v)
        source[v] = v;

    Variation variation{SymmetricMatrix(order), table.within_df()};
    for (int g = 0; g < design.groups(); ++g) {
        for (int term = 0; term < order - design.variables(); ++term) {
            // Terms run through the covariates fastest: with 2 covariates, term 5 is covariate 1
            // times coding row 2.
            source[design.variables() + term] =
                design.dependent_count + term % design.covariate_count;
            factor[design.variables() + term] = coding(term / design.covariate_count, g);
        }
        const SymmetricMatrix& sscp = table.cell(g).sscp();
        for (int i = 0; i < order; ++i) {
            for (int j = 0; j <= i; ++j) {
                // The coding is constant within a cell, so the cross products of a slope term are
                // those of its covariate times the coding, and the cases need not be read again.
                variation.sscp(i, j) += factor[i] * factor[j] * sscp(source[i], source[j]);
            }
        }
    }
    return variation;
}

}  // namespace

Outcome<TestMatrices> test_parallelism(const CellTable& table, const Effect& effect) {
    const Design& design = table.design();
    if (design.covariate_count == 0) return Refusal::no_covariates;
    const Matrix coding = between_contrasts(design, effect);
    if ((effect.factors & design.within_factors()).any() || coding.rows() == 0) {
        return Refusal::invalid_effect;
    }
    // With 5 variables, 2 of them covariates, and 2 coding rows the order is 5 + 2 * 2 = 9.
    const int order = design.variables() + design.covariate_count * coding.rows();
    if (SymmetricMatrix::packed_size(order) > MAX_CROSS_PRODUCTS) return Refusal::too_many_slopes;

    const Transformation unchanged = identity_transformation(design);
    const int dependents = design.dependent_count;
    // Both fits treat what stands behind the dependents as predictors, so the slope terms act as
    // further covariates.
    const auto common = CovariateFit::of(within_variation(table, unchanged), dependents);
    const auto varying = CovariateFit::of(with_slope_terms(table, coding, order), dependents);
    if (!common || !varying) return Refusal::singular_slopes;
    return TestMatrices{.hypothesis = excess(common->residual(), varying->residual()),
                        .error = varying->residual(),
                        .transformation = unchanged};
}

}  // namespace zem::anova
