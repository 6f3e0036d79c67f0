#include "modules/loglinear/stats/associations.hpp"

#include <algorithm>
#include <optional>

#include "modules/loglinear/stats/degrees_of_freedom.hpp"
#include "modules/loglinear/stats/ipf.hpp"
#include "modules/loglinear/stats/margin.hpp"

namespace zem::loglinear {
namespace {

/// The tests are differences of statistics whose error is about 2.5 times the largest deviation of
/// a margin, so this keeps them right in the digits shown even where the settings would stop
/// sooner.
constexpr double SCREENING_CRITERION = 1e-5;

std::optional<AssociationStatus> find_fault(const Table& observed) {
    const TableShape& shape = observed.shape();
    if (shape.factors() < 2) {
        return AssociationStatus::too_few_factors;
    }
    for (std::size_t factor = 0; factor < shape.factors(); ++factor) {
        if (shape.levels(factor) < 2) {
            return AssociationStatus::too_few_levels;
        }
    }
    if (observed.minimum() < 0.0) {
        return AssociationStatus::negative_cell;
    }
    return std::nullopt;
}

/// A model with its degrees of freedom, and its fit when that converged.
struct FittedModel {
    int df = 0;
    std::optional<GoodnessOfFit> fit;
};

/// What the larger model adds to the smaller; empty unless both fits converged.
std::optional<ChiSquareTest> loss_between(const FittedModel& smaller, const FittedModel& larger) {
    if (!smaller.fit || !larger.fit) return std::nullopt;
    return loss_of_fit(smaller.fit->likelihood_ratio, larger.fit->likelihood_ratio);
}

KFactorTest test_order(std::size_t order, const FittedModel& without, const FittedModel& with) {
    KFactorTest test{.order = order,
                     .df = without.df - with.df,
                     .likelihood_ratio = loss_between(without, with)};
    if (test.likelihood_ratio) {
        test.pearson = chi_square_test(
            without.fit->pearson.chi_square - with.fit->pearson.chi_square, test.df);
    }
    return test;
}

/// The fits of one screening. A fit that has not converged leaves no figures, and is noted.
class Screening {
public:
    Screening(const Table& observed, const FitSettings& settings)
        : observed_(observed),
          limits_{.criterion = std::min(settings.criterion, SCREENING_CRITERION),
                  .max_cycles = settings.max_iterations} {}

    bool has_converged() const { return converged_; }

    FittedModel llm_fit_classes_fixed(const Model& model) {
        FittedModel fitted_model{
            .df = llm_model_degrees_of_freedom(observed_.shape(), model,
                                               llm_unfitted_cells(observed_, model).cells)};
        Table fitted(observed_.shape(), 1.0);
        // find_fault() has refused every reason to fail but the number of cycles.
        if (llm_fit_ipf(observed_, model, fitted, limits_).status != IpfStatus::fitted) {
            converged_ = false;
            return fitted_model;
        }
        fitted_model.fit = goodness_of_fit(observed_, fitted, fitted_model.df);
        return fitted_model;
    }

    /// `peers` are all effects of its order, and `peers_fit` is the fit of their model.
    EffectTest test_effect(GeneratingClass effect, Model peers, const FittedModel& peers_fit) {
        std::erase(peers, effect);
        const FittedModel without = llm_fit_classes_fixed(peers);
        EffectTest test{.effect = effect,
                        .df = without.df - peers_fit.df,
                        .partial = loss_between(without, peers_fit)};
        if (effect.order() == 1) {
            test.marginal_df = test.df;
            test.marginal = test.partial;
            return test;
        }
        const Table margin = llm_collapse_table(observed_, Margin(observed_.shape(), effect));
        const FittedModel lower =
            Screening(margin, limits_)
                .llm_fit_classes_fixed(sub_effects(all_factors(margin.shape())));
        // The effect's own model fits its marginal table exactly, on no df, its empty cells
        // included.
        test.marginal_df = lower.df;
        if (lower.fit) {
            test.marginal = lower.fit->likelihood_ratio;
        } else {
            converged_ = false;
        }
        return test;
    }

private:
    Screening(const Table& observed, IpfLimits limits) : observed_(observed), limits_(limits) {}

    static GeneratingClass all_factors(const TableShape& shape) {
        GeneratingClass all;
        for (std::size_t factor = 0; factor < shape.factors(); ++factor)
            all.add(factor);
        return all;
    }

    const Table& observed_;
    IpfLimits limits_;
    bool converged_ = true;
};

}  // namespace

AssociationTests llm_test_k_factor_effects(const Table& counts, const FitSettings& settings,
                                           const AssociationCallback& on_progress) {
    const Table observed = add_delta(counts, settings.delta);
    if (const auto fault = find_fault(observed)) {
        return {.status = *fault};
    }
    AssociationTests tests;
    const auto is_stopped = [&](std::size_t order) {
        return on_progress && !on_progress({.order = order, .tested = tests.effects.size()});
    };

    Screening screening(observed, settings);
    const std::size_t factors = observed.shape().factors();
    FittedModel lower = screening.llm_fit_classes_fixed({});
    for (std::size_t order = 1; order < factors; ++order) {
        if (is_stopped(order)) {
            return {.status = AssociationStatus::stopped};
        }
        const Model effects = llm_list_k_factor_effects(factors, order);
        const FittedModel all = screening.llm_fit_classes_fixed(effects);
        tests.k_factor.push_back(test_order(order, lower, all));
        for (const GeneratingClass effect : effects) {
            tests.effects.push_back(screening.test_effect(effect, effects, all));
            if (is_stopped(order)) {
                return {.status = AssociationStatus::stopped};
            }
        }
        lower = all;
    }
    const FittedModel saturated{.df = 0, .fit = GoodnessOfFit{}};
    tests.k_factor.push_back(test_order(factors, lower, saturated));
    tests.converged = screening.has_converged();
    return tests;
}

}  // namespace zem::loglinear
