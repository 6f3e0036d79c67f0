#pragma once

#include <array>
#include <optional>
#include <vector>

#include "modules/survival/life_table/stats/hazard_regression.hpp"

namespace zem::survival {

/// The three functions of a survival distribution over the intervals of a life table.
struct SurvivalCurves {
    std::vector<double> hazard;    ///< at the midpoints, one for each of the table's rates
    std::vector<double> density;   ///< likewise
    std::vector<double> survival;  ///< at the lower limits, 1 at the first; one value more
};

/// The likelihood-ratio test of a model against the life table itself.
struct GoodnessOfFit {
    double log_likelihood;
    double chi_square;
    int df;
    std::optional<double> p;  ///< empty without degrees of freedom: nothing is left to test
};

/// One model under one weighting. Estimates that are out of range are kept, but describe no
/// distribution: such a fit is not usable and has neither curves nor a test.
struct HazardFit {
    std::optional<HazardParameters> parameters;
    std::optional<SurvivalCurves> curves;
    std::optional<GoodnessOfFit> goodness;

    bool usable() const { return curves.has_value(); }
};

/// All four models under all three weightings.
class LifeTableFits {
public:
    explicit LifeTableFits(const LifeTable& table);

    const HazardFit& of(HazardModel model, Weighting weighting) const;

    bool any_usable(HazardModel model) const;
    bool all_usable() const;

private:
    std::array<std::array<HazardFit, WEIGHTINGS.size()>, HAZARD_MODELS.size()> fits_;
};

/// The table's own estimates, to be set beside the fitted ones.
SurvivalCurves observed_curves(const LifeTable& table);

}  // namespace zem::survival
