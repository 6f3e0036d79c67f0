#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "modules/anova/stats/inference/multivariate.hpp"
#include "modules/anova/stats/inference/univariate.hpp"

namespace zem::anova {

/// A tested effect has the one test that suits the design; any other has its refusal.
struct SummaryRow {
    FactorSet factors;
    std::optional<FTest> univariate;                ///< with one measure: the averaged test
    std::optional<MultivariateTests> multivariate;  ///< with several measures
    std::optional<Refusal> refusal;
    bool filled_cell_averages = false;  ///< as in `TestMatrices`
    bool unadjusted = false;            ///< the design has covariates, which cancel out of the test
};

/// Told how many effects are done out of how many, before each one. False breaks the summary off.
using SummaryProgress = std::function<bool(int done, int total)>;

/// One row for each effect of `mnv_list_effects`; after a break, for those done until then. Refused
/// when empty cells leave every effect without a contrast.
Outcome<std::vector<SummaryRow>> mnv_summarize_all_effects(const CellTable& table,
                                                           const SummaryProgress& go_on = {});

}  // namespace zem::anova
