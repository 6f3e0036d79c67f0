/*
 * Tests contrasts entered over groups, occasions and measures: the last two become a
 * transformation of the dependent variables, and the first goes to `test_contrasts` as the
 * hypothesis. The two capacity checks stand apart from the test, which does not call them. With
 * within factors, the result also carries a matrix that leads from the orthonormal variables back
 * to the contrasts as entered.
 */
#include "modules/anova/stats/analyses/planned_comparison.hpp"

#include <cassert>
#include <cmath>
#include <span>
#include <utility>

#include "modules/anova/stats/design/space_checks.hpp"
#include "modules/anova/stats/engine/coefficients.hpp"

namespace zem::anova {

bool contrast_set_fits(const Design& design, int contrasts, int coefficients) {
    const AnovaSizes sizes = anova_sizes(design);
    return contrasts <= sizes.contrast_rows && coefficients <= sizes.columns;
}

bool transformed_variables_fit(const Design& design, const PlannedContrasts& contrasts) {
    const int measures = contrasts.measures ? contrasts.measures->rows() : design.measures();
    // Each within contrast yields one variable for each measure row and one for each covariate of
    // an occasion, so 2 contrasts, 3 measures and 1 covariate make 2 * (3 + 1) = 8 rows.
    const int rows =
        within_contrasts(contrasts.within).rows() * (measures + design.covariates_per_occasion());
    return rows <= anova_sizes(design).transformed_rows;
}

namespace {

// Scales each row to length 1, so (3, 4) becomes (0.6, 0.8). An all-zero row would divide by 0;
// the caller gets here only after `orthonormal_rows` has accepted the same matrices.
Matrix unit_rows(Matrix rows) {
    for (int r = 0; r < rows.rows(); ++r) {
        const std::span<double> row = rows.row(r);
        const double length = std::sqrt(dot(row, row));
        for (double& c : row)
            c /= length;
    }
    return rows;
}

}  // namespace

Outcome<TestMatrices> test_planned_comparison(const CellTable& table,
                                              const PlannedContrasts& contrasts) {
    const Design& design = table.design();
    const Matrix within = within_contrasts(contrasts.within);
    const Matrix measures = contrasts.measures.value_or(Matrix::identity(design.measures()));
    assert(within.columns() == design.occasions && measures.columns() == design.measures());

    const auto within_basis = orthonormal_rows(within);
    const auto measure_basis = orthonormal_rows(measures);
    if (!within_basis || !measure_basis) return Refusal::near_singular;
    const Matrix between = between_contrasts(design, contrasts.between);
    const bool with_covariates = covariates_apply(design, within);
    // Without occasions the measures are tested as they are.
    if (design.within_count() == 0) {
        return test_contrasts(table, between,
                              transformation(design, *within_basis, measures, with_covariates));
    }
    auto test = test_contrasts(
        table, between, transformation(design, *within_basis, *measure_basis, with_covariates));
    if (!test) return test;
    TestMatrices entered = *std::move(test);
    // A unit contrast lies in the span of the orthonormal rows, so its products with them are its
    // coefficients on the tested variables. Both Kronecker products must keep the within factor
    // first, or the coefficients would belong to other variables.
    entered.as_entered = kronecker(unit_rows(within), unit_rows(measures)) *
                         transpose(kronecker(*within_basis, *measure_basis));
    return entered;
}

}  // namespace zem::anova
