/*
 * Computes sums of squares and cross products of transformed variables, either due to contrasts
 * between cells or of the cases about their cell means or grand mean. For contrasts, the empty
 * cells are taken out first, then the estimates are reduced to independent rows whose outer
 * products add up to the result. Differences that rounding alone can explain are set to exactly 0
 * at each stage, so that later steps can tell a constant variable from one that varies.
 */
#include "modules/anova/stats/engine/variation.hpp"

#include <cmath>
#include <limits>

#include "modules/anova/stats/engine/coefficients.hpp"
#include "modules/anova/stats/engine/tolerances.hpp"
#include "modules/common/algebra/cholesky.hpp"

namespace zem::anova {
namespace {

Matrix absolute(Matrix matrix) {
    for (int r = 0; r < matrix.rows(); ++r) {
        for (double& value : matrix.row(r))
            value = std::abs(value);
    }
    return matrix;
}

/// C M T'. The means are transformed before anything is squared, so that data far from zero keep
/// their digits; an estimate within the rounding error of its terms is 0.
Matrix contrast_estimates(const Matrix& between, const Matrix& means, const Matrix& t) {
    // The threshold follows the size of the terms, not of the result. For means of 1000 and 1000
    // under the contrast (1, -1) the terms come to 2000, and an estimate up to about 9e-13 counts
    // as 0.
    constexpr double ROUNDING = 2 * std::numeric_limits<double>::epsilon();
    Matrix estimates = between * (means * transpose(t));
    const Matrix terms = absolute(between) * (absolute(means) * absolute(transpose(t)));
    for (int r = 0; r < estimates.rows(); ++r) {
        for (int v = 0; v < estimates.columns(); ++v) {
            if (std::abs(estimates(r, v)) <= ROUNDING * terms(r, v)) estimates(r, v) = 0;
        }
    }
    return estimates;
}

/// C D C'.
SymmetricMatrix contrast_covariance(const Matrix& between, const CellTable& table) {
    SymmetricMatrix covariance(between.rows());
    for (int g = 0; g < between.columns(); ++g) {
        const auto count = static_cast<double>(table.cell(g).count());
        // An empty cell has no reciprocal count, so it is passed over; its column is expected to
        // be 0 by now. Cells of 4 and 5 cases under (1, -1) give 1/4 + 1/5 = 0.45.
        if (count > 0) covariance.add_outer_product(between.column(g), 1 / count);
    }
    return covariance;
}

/// T S T', with a variable whose variation cancels out made exactly constant.
SymmetricMatrix transformed(const SymmetricMatrix& sscp, const Matrix& t) {
    SymmetricMatrix result = congruence(t, sscp);
    for (int i = 0; i < result.order(); ++i) {
        double terms = 0;
        for (int v = 0; v < sscp.order(); ++v)
            terms += t(i, v) * t(i, v) * sscp(v, v);
        // The variable is judged by its diagonal element against the sum its terms would give
        // without cross products. Two identical variables with sums of squares of 50 have terms of
        // 100 under (1, -1), so a remainder up to 1e-11 clears the variable, cross products
        // included.
        if (result(i, i) > CANCELLATION * terms) continue;
        for (int j = 0; j < result.order(); ++j)
            result(i, j) = 0;
    }
    return result;
}

}  // namespace

Variation& Variation::operator+=(const Variation& other) {
    sscp += other.sscp;
    df += other.df;
    filled_cell_averages = filled_cell_averages || other.filled_cell_averages;
    return *this;
}

Variation& Variation::operator-=(const Variation& other) {
    for (int i = 0; i < sscp.order(); ++i) {
        for (int j = 0; j <= i; ++j) {
            const double rest = sscp(i, j) - other.sscp(i, j);
            // Each element is compared with its own value before the subtraction, so 1 less
            // 0.99999999999999 leaves 0 and not 1e-14. Visiting j <= i covers a symmetric matrix
            // once; visiting both halves would subtract twice.
            sscp(i, j) = std::abs(rest) > CANCELLATION * std::abs(sscp(i, j)) ? rest : 0;
        }
    }
    df -= other.df;
    return *this;
}

Outcome<Variation> contrast_variation(const CellTable& table, const Matrix& between,
                                      const Transformation& transformation, EmptyCellRule rule) {
    if (between.rows() == 0) return Refusal::invalid_effect;
    return filled_contrast_variation(table, without_empty_cells(between, table, rule),
                                     transformation);
}

Outcome<Variation> filled_contrast_variation(const CellTable& table, const FilledContrasts& filled,
                                             const Transformation& transformation) {
    const auto& [contrasts, averaged] = filled;
    // Contrasts were asked for, but none survived the removal of empty cells, hence a refusal
    // different from that for an effect without any.
    if (contrasts.rows() == 0) return Refusal::too_many_empty_cells;
    const auto factor =
        Cholesky::of_full_rank(contrast_covariance(contrasts, table), PIVOT_TOLERANCE);
    if (!factor) return Refusal::near_singular;

    // With C D C' = L L', the rows of L^-1 K are uncorrelated contrasts of one df each, and their
    // outer products sum to K' (C D C')^-1 K. A difference of 3 between cells of 4 and 5 cases
    // gives 9 / 0.45 = 20.
    const Matrix independent = factor->inverse_lower() *
                               contrast_estimates(contrasts, table.means(), transformation.matrix);
    Variation variation{SymmetricMatrix(independent.columns()), contrasts.rows(), averaged};
    for (int r = 0; r < independent.rows(); ++r) {
        variation.sscp.add_outer_product(independent.row(r));
    }
    return variation;
}

Variation within_variation(const CellTable& table, const Transformation& transformation) {
    return {transformed(table.within_sscp(), transformation.matrix), table.within_df()};
}

Variation mnv_total_sscp(const CellTable& table, const Transformation& transformation) {
    return {transformed(table.total().sscp(), transformation.matrix), table.cases() - 1};
}

}  // namespace zem::anova
