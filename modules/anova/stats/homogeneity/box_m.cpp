/*
 * Tests whether cells share a covariance matrix by setting the log determinant of the pooled
 * matrix against those of the single cells. One pass over the cells gathers the pooled sums, the
 * df and the correction terms, and the statistic is then scaled to an approximate chi-square. A
 * single singular cell refuses the whole test.
 */
#include "modules/anova/stats/homogeneity/box_m.hpp"

#include <algorithm>
#include <optional>

#include "framework/data/math/probability.hpp"
#include "modules/common/algebra/cholesky.hpp"

namespace zem::anova {
namespace {

// Stricter than the constant of the same name in tolerances.hpp; including that header here would
// make the name ambiguous.
constexpr double PIVOT_TOLERANCE = 1e-5;

bool takes_part(const Moments& cell) {
    return cell.count() >= 2;
}

/// df ln |sscp / df|; empty for a singular matrix.
std::optional<double> weighted_log_determinant(const SymmetricMatrix& sscp, double df) {
    // The rank cannot exceed the df, so 3 cases (df 2) on 3 variables are singular whatever their
    // values.
    if (df < sscp.order()) return std::nullopt;
    const auto factor = Cholesky::of_full_rank(sscp * (1 / df), PIVOT_TOLERANCE);
    if (!factor) return std::nullopt;
    return df * factor->log_determinant();
}

}  // namespace

BoxMOutcome mnv_compute_box_m(std::span<const Moments> cells, std::span<const int> variables) {
    const auto k = static_cast<int>(std::ranges::count_if(cells, takes_part));
    if (k < 2) return BoxMRefusal::too_few_groups;

    const auto p = static_cast<int>(variables.size());
    SymmetricMatrix pooled(p);
    double pooled_df = 0;
    double reciprocals = 0;
    double cell_terms = 0;
    for (const Moments& cell : cells) {
        if (!takes_part(cell)) continue;
        const SymmetricMatrix sscp = cell.sscp().select(variables);
        const auto df = static_cast<double>(cell.count() - 1);
        const auto term = weighted_log_determinant(sscp, df);
        if (!term) return BoxMRefusal::singular;
        cell_terms += *term;
        pooled += sscp;
        pooled_df += df;
        reciprocals += 1 / df;
    }
    const auto pooled_term = weighted_log_determinant(pooled, pooled_df);
    if (!pooled_term) return BoxMRefusal::singular;

    const double m = std::max(*pooled_term - cell_terms, 0.0);  // only rounding takes it below 0
    // For p = 2 and two cells of 10 df each this is 13 / 18 * (0.2 - 0.05) = 0.108, so chi-square
    // is about 0.892 M on 3 df.
    const double correction =
        (2.0 * p * p + 3 * p - 1) / (6.0 * (p + 1) * (k - 1)) * (reciprocals - 1 / pooled_df);
    const double chi_square = (1 - correction) * m;
    const int df = p * (p + 1) / 2 * (k - 1);
    return BoxM{.m = m, .chi_square = chi_square, .df = df, .p = dat_chi_square_p(chi_square, df)};
}

}  // namespace zem::anova
