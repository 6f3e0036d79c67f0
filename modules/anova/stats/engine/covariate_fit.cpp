/*
 * Regresses the first variables of a variation on the remaining ones by sweeping the covariates'
 * pivots, then reads the results out of the swept matrix. The residual comes from its leading
 * block and the precision from its trailing block, while the unswept copy supplies the total from
 * which the explained part is found.
 */
#include "modules/anova/stats/engine/covariate_fit.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "modules/anova/stats/engine/tolerances.hpp"
#include "modules/common/algebra/sweep.hpp"

namespace zem::anova {
namespace {

SymmetricMatrix leading_block(const SymmetricMatrix& matrix, int order) {
    std::vector<int> indexes(order);
    std::iota(indexes.begin(), indexes.end(), 0);
    return matrix.select(indexes);
}

}  // namespace

std::optional<CovariateFit> CovariateFit::of(const Variation& variation, int dependents) {
    CovariateFit fit(variation, dependents);
    for (int k = variation.sscp.order() - 1; k >= dependents; --k) {
        // The tolerance is scaled by the diagonal before any sweep, so it measures how much of a
        // covariate's own variation is left by those already swept, whatever its units.
        if (!dsc_sweep_in(fit.swept_, k, PIVOT_TOLERANCE * variation.sscp(k, k))) {
            return std::nullopt;
        }
    }
    return fit;
}

Variation CovariateFit::residual() const {
    Variation rest{leading_block(swept_, dependents_), unadjusted_.df - covariates()};
    for (int i = 0; i < dependents_; ++i) {
        // A remainder this small beside the original sum of squares counts as rounding, and its
        // cross products are cleared with it.
        if (rest.df > 0 && rest.sscp(i, i) > CANCELLATION * dependent_ss(i)) continue;
        for (int j = 0; j < dependents_; ++j)
            rest.sscp(i, j) = 0;
    }
    return rest;
}

SymmetricMatrix CovariateFit::covariate_precision() const {
    std::vector<int> indexes(covariates());
    std::iota(indexes.begin(), indexes.end(), dependents_);
    return swept_.select(indexes) * -1.0;
}

Variation CovariateFit::explained() const {
    return excess({leading_block(unadjusted_.sscp, dependents_), unadjusted_.df}, residual());
}

Variation excess(Variation whole, const Variation& part) {
    whole -= part;
    for (int i = 0; i < whole.sscp.order(); ++i) {
        whole.sscp(i, i) = std::max(whole.sscp(i, i), 0.0);
    }
    return whole;
}

}  // namespace zem::anova
