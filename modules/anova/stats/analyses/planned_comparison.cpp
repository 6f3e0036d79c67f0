#include "modules/anova/stats/analyses/planned_comparison.hpp"

#include <cassert>

#include "modules/anova/stats/design/space_checks.hpp"
#include "modules/anova/stats/engine/coefficients.hpp"

namespace zem::anova {

bool contrast_set_fits(const Design& design, int contrasts, int coefficients) {
    const AnovaSizes sizes = anova_sizes(design);
    return contrasts <= sizes.contrast_rows && coefficients <= sizes.columns;
}

bool transformed_variables_fit(const Design& design, const PlannedContrasts& contrasts) {
    const int measures = contrasts.measures ? contrasts.measures->rows() : design.measures();
    const int rows =
        within_contrasts(contrasts.within).rows() * (measures + design.covariates_per_occasion());
    return rows <= anova_sizes(design).transformed_rows;
}

Outcome<TestMatrices> test_planned_comparison(const CellTable& table,
                                              const PlannedContrasts& contrasts) {
    const Design& design = table.design();
    const Matrix within = within_contrasts(contrasts.within);
    const Matrix measures = contrasts.measures.value_or(Matrix::identity(design.measures()));
    assert(within.columns() == design.occasions && measures.columns() == design.measures());

    const auto within_basis = orthonormal_rows(within);
    const auto measure_basis = orthonormal_rows(measures);
    if (!within_basis || !measure_basis) return Refusal::near_singular;
    return test_contrasts(
        table, between_contrasts(design, contrasts.between),
        transformation(design, *within_basis, design.within_count() > 0 ? *measure_basis : measures,
                       covariates_apply(design, within)));
}

}  // namespace zem::anova
