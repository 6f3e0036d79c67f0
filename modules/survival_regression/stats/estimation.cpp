/*
 * Runs an estimation as a chain of passes, one per stratum and then a pooled one, each of which
 * reads its sample and fits the chosen model to it. The estimates of a pass become the start of
 * the next, so the order of the strata sets where the fits begin. The pooled pass comes last, and
 * its sample also serves the null model, against which the fit is later tested. Failures travel up
 * as values and end the chain at once.
 */
#include "modules/survival_regression/stats/estimation.hpp"

#include <utility>

#include "modules/survival_regression/stats/cox.hpp"
#include "modules/survival_regression/stats/exponential.hpp"
#include "modules/survival_regression/stats/normal.hpp"

namespace zem::regression {
namespace {

struct Pass {
    Sample sample;
    Fit fit;
};

Outcome<Fit> fit_model(const EstimationPlan& plan, Observations cases, std::vector<double> start,
                       const IterationCallback& on_iteration) {
    // An empty start is passed on here, and the fit then finds its own by least squares. The
    // exponential fit takes no start at all, while Cox needs one value per predictor and gets
    // zeros below.
    if (has_sigma(plan.model)) return srg_fit_normal_em(cases, start, plan.options, on_iteration);
    if (plan.model == RegressionModel::exponential) {
        return srg_fit_exponential(cases, plan.options, on_iteration);
    }
    if (start.empty()) start.resize(count_predictors(cases));
    return srg_fit_cox(cases, start, plan.options, on_iteration);
}

// Empty only where the iterative null fit of the normal and lognormal models gives no result; the
// other two models have a closed call that returns a plain value.
std::optional<double> null_log_likelihood(const EstimationPlan& plan, Observations cases,
                                          const EstimationHooks& hooks) {
    if (plan.model == RegressionModel::cox) return cox_null_log_likelihood(cases);
    if (plan.model == RegressionModel::exponential) return exponential_null_log_likelihood(cases);
    const auto null_model = srg_fit_normal_null(cases, plan.options);
    if (!null_model) return std::nullopt;
    hooks.on_stage(EstimationStage::log_likelihood);
    return null_model->log_likelihood;
}

Outcome<Pass> fit_pass(const EstimationPlan& plan, const EstimationHooks& hooks,
                       std::optional<int> stratum, std::vector<double> start) {
    Outcome<Sample> read = hooks.read_sample(stratum);
    if (const auto* failure = std::get_if<Failure>(&read)) return *failure;
    Sample& sample = std::get<Sample>(read);

    hooks.on_stage(EstimationStage::fitting);
    // Resuming fits the same sample again without another read, from the parameters the failure
    // carries. The user is asked only after `iteration_limit`; the exponential model reports a
    // status of its own and so ends here without the question.
    while (true) {
        Outcome<Fit> outcome = fit_model(plan, sample.cases, start, hooks.on_iteration);
        if (auto* fit = std::get_if<Fit>(&outcome)) {
            if (has_sigma(plan.model)) hooks.on_stage(EstimationStage::log_likelihood);
            return Pass{std::move(sample), std::move(*fit)};
        }
        const Failure& failure = std::get<Failure>(outcome);
        if (failure.status != RegressionStatus::iteration_limit || !hooks.should_resume()) {
            return failure;
        }
        start = failure.resume_from;
    }
}

/// A failure in the pass of one stratum names it.
Outcome<Pass> run_pass(const EstimationPlan& plan, const EstimationHooks& hooks,
                       std::optional<int> stratum, std::vector<double> start) {
    Outcome<Pass> pass = fit_pass(plan, hooks, stratum, std::move(start));
    if (auto* failure = std::get_if<Failure>(&pass)) failure->stratum = stratum;
    return pass;
}

}  // namespace

Outcome<RegressionResult> srg_estimate(const EstimationPlan& plan, const EstimationHooks& hooks) {
    std::vector<double> start;
    // Other models ignore the plan's start values and begin the first pass with an empty start.
    if (plan.model == RegressionModel::cox) start = plan.start_values;

    StrataTotal total{};
    for (const int code : plan.strata) {
        const Outcome<Pass> pass = run_pass(plan, hooks, code, start);
        if (const auto* failure = std::get_if<Failure>(&pass)) return *failure;
        const Fit& fit = std::get<Pass>(pass).fit;
        ++total.strata;
        // Two strata with log-likelihoods -40 and -35 give a total of -75, to be set against the
        // pooled fit.
        total.log_likelihood += fit.log_likelihood;
        start = fit.parameters;
        hooks.on_stage(EstimationStage::converged);
    }

    Outcome<Pass> pass = run_pass(plan, hooks, std::nullopt, start);
    if (const auto* failure = std::get_if<Failure>(&pass)) return *failure;
    Pass& pooled = std::get<Pass>(pass);

    hooks.on_stage(EstimationStage::null_model);
    // Has to come before the result is built, because the sample is moved out of the pooled pass
    // there.
    const auto null_value = null_log_likelihood(plan, pooled.sample.cases, hooks);
    if (!null_value) return Failure{RegressionStatus::null_model_iteration_limit};
    hooks.on_stage(EstimationStage::converged);

    return RegressionResult{.model = plan.model,
                            .sample = std::move(pooled.sample),
                            .fit = std::move(pooled.fit),
                            .null_log_likelihood = *null_value,
                            .by_strata = total.strata > 0 ? std::optional(total) : std::nullopt};
}

}  // namespace zem::regression
