/*
 * Builds the matrix T that turns the variables of a case into those a test works on, as Kronecker
 * products of occasion contrasts with measures. effect_transformation makes the contrasts of an
 * effect orthonormal and decides on covariates, then leaves the assembly to transformation. Rows
 * and columns both hold dependents first and covariates behind, an order that
 * Transformation::covariates() and the placing of the blocks depend on.
 */
#include "modules/anova/stats/engine/transformation.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "modules/anova/stats/engine/coefficients.hpp"
#include "modules/anova/stats/engine/orthonormal_basis.hpp"

namespace zem::anova {
namespace {

/// A fixed covariate counts as the same value on every occasion, so that its regression weight is
/// that of a single occasion.
Matrix covariate_block(const Design& design, const Matrix& within) {
    const Matrix each = Matrix::identity(design.covariates_per_occasion());
    if (design.changing_covariates) return kronecker(within, each);
    // The sum over k occasions, scaled to length 1, weights each by 1/sqrt(k), so a value repeated
    // on all of them comes to sqrt(k) times itself. With 4 occasions that is 4 * x / 2 = 2x.
    return kronecker(Matrix{{std::sqrt(design.occasions)}}, each);
}

void place_block(Matrix& target, const Matrix& block, int top, int left) {
    for (int r = 0; r < block.rows(); ++r) {
        for (int c = 0; c < block.columns(); ++c)
            target(top + r, left + c) = block(r, c);
    }
}

}  // namespace

std::optional<Matrix> orthonormal_rows(const Matrix& rows) {
    OrthonormalBasis basis;
    for (int r = 0; r < rows.rows(); ++r) {
        const std::span<const double> row = rows.row(r);
        // One dependent row fails the whole set, as leaving it out would change the number of
        // contrasts.
        if (!extend_basis(basis, {row.begin(), row.end()})) return std::nullopt;
    }
    Matrix orthonormal(rows.rows(), rows.columns());
    for (int r = 0; r < rows.rows(); ++r)
        std::ranges::copy(basis[r], orthonormal.row(r).begin());
    return orthonormal;
}

bool covariates_apply(const Design& design, const Matrix& within) {
    return design.changing_covariates || !holds_comparison(within);
}

Transformation transformation(const Design& design, const Matrix& within, const Matrix& measures,
                              bool with_covariates) {
    const Matrix dependents = kronecker(within, measures);
    const Matrix covariates = with_covariates ? covariate_block(design, within) : Matrix();
    Matrix matrix(dependents.rows() + covariates.rows(), design.variables());
    place_block(matrix, dependents, 0, 0);
    place_block(matrix, covariates, dependents.rows(), design.dependent_count);
    return {.matrix = matrix, .contrasts = within.rows(), .measures = measures.rows()};
}

Transformation effect_transformation(const Design& design, const Effect& effect) {
    const Matrix within = within_contrasts(design, effect);
    // value() throws if the contrasts of the effect are linearly dependent.
    return transformation(design, orthonormal_rows(within).value(),
                          Matrix::identity(design.measures()), covariates_apply(design, within));
}

Transformation identity_transformation(const Design& design) {
    return {.matrix = Matrix::identity(design.variables()), .measures = design.dependent_count};
}

}  // namespace zem::anova
