#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "modules/anova/stats/design/anova_design.hpp"
#include "modules/anova/stats/outcome.hpp"

namespace zem::anova {

/// A checked design and the sizes that follow from it.
///
/// Cells are numbered with the last between factor varying fastest; the isolated control group is
/// one more cell behind them. The variables of a case are the dependent variables, then the
/// covariates (fixed ones once). In each block the measure varies fastest, then the last within
/// factor.
struct Design {
    std::vector<Factor> factors;  ///< between, then within; `levels` is filled in for all
    int between_count = 0;
    int between_cells = 1;  ///< product of the between levels
    int occasions = 1;      ///< product of the within levels
    int dependent_count = 0;
    int covariate_count = 0;
    bool changing_covariates = false;
    std::optional<int> control_group_code;

    int factor_count() const { return static_cast<int>(factors.size()); }
    int within_count() const { return factor_count() - between_count; }
    int groups() const { return between_cells + (control_group_code ? 1 : 0); }
    int variables() const { return dependent_count + covariate_count; }
    int measures() const { return dependent_count / occasions; }
    int covariates_per_occasion() const {
        return changing_covariates ? covariate_count / occasions : covariate_count;
    }

    /// Where a measure or a covariate of an occasion stands among the variables of a case.
    int dependent_index(int occasion, int measure) const { return occasion * measures() + measure; }
    int covariate_index(int occasion, int covariate) const {
        return dependent_count + covariate +
               (changing_covariates ? occasion * covariates_per_occasion() : 0);
    }

    FactorSet between_factors() const;
    FactorSet within_factors() const;
    FactorSet random_factors() const;

    /// The level counts of some factors, in factor order.
    std::vector<int> levels_of(FactorSet set) const;

    /// Every factor in which one of `set` is nested, directly or through another factor.
    FactorSet nesting_of(FactorSet set) const;
};

/// Whether the covariates divide evenly over the occasions, so that the user has to say which kind
/// they are. Otherwise they are fixed.
bool covariates_may_change(const AnovaDesign& stated);

/// Checks the design against itself and the number of cases in the data file. The stated covariate
/// kind counts only where `covariates_may_change`.
Outcome<Design> mnv_build_design(const AnovaDesign& stated, std::int64_t cases);

}  // namespace zem::anova
