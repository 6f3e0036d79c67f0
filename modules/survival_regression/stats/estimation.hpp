#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "modules/survival_regression/stats/fit.hpp"
#include "modules/survival_regression/stats/model.hpp"
#include "modules/survival_regression/stats/outcome.hpp"
#include "modules/survival_regression/stats/sample.hpp"

namespace zem::regression {

struct EstimationPlan {
    RegressionModel model = RegressionModel::cox;
    RegressionOptions options = {};
    std::vector<double> start_values = {};  ///< Cox only: one per predictor, or none for all 0
    std::vector<int> strata = {};           ///< the codes; none when not stratified
};

/// What is about to be done in a pass, or has been.
enum class EstimationStage {
    fitting,         ///< the sample is sound; iterations follow
    log_likelihood,  ///< of a normal or lognormal fit, once it has settled
    null_model,      ///< last pass only
    converged,
};

/// How an estimation gets its cases and keeps the user informed.
struct EstimationHooks {
    /// Reads the cases of one stratum, or without a code those of all listed strata (every case
    /// when not stratified).
    std::function<Outcome<Sample>(std::optional<int> stratum)> read_sample;

    std::function<void(EstimationStage)> on_stage = [](EstimationStage) {};
    IterationCallback on_iteration = keep_going;

    /// Asked at the iteration limit. True runs the maximum once more from where the fit stands.
    std::function<bool()> should_resume = [] { return false; };
};

struct StrataTotal {
    int strata;
    double log_likelihood;  ///< the sum over their separate fits
};

/// All that the results are made from. Sample and fit are those of the pooled pass.
struct RegressionResult {
    RegressionModel model;
    Sample sample;
    Fit fit;
    double null_log_likelihood;
    std::optional<StrataTotal> by_strata;
};

/// Fits each stratum by itself and then all cases together. A pass starts from the estimates of the
/// one before, except in the exponential model. The first failure of any pass ends the estimation,
/// with the code of its stratum; `iteration_limit` then means that resuming was offered and
/// declined.
Outcome<RegressionResult> srg_estimate(const EstimationPlan& plan, const EstimationHooks& hooks);

}  // namespace zem::regression
