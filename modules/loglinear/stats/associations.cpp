#include "modules/loglinear/stats/associations.hpp"

#include <algorithm>
#include <optional>

#include "modules/loglinear/stats/degrees_of_freedom.hpp"
#include "modules/loglinear/stats/ipf.hpp"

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

KFactorTest test_order(std::size_t order, const GoodnessOfFit& without, const GoodnessOfFit& with) {
    return {.order = order,
            .likelihood_ratio = loss_of_fit(without.likelihood_ratio, with.likelihood_ratio),
            .pearson = chi_square_test(without.pearson.chi_square - with.pearson.chi_square,
                                       without.pearson.df - with.pearson.df)};
}

/// The fits of one screening. A fit that has not converged leaves nothing, and its status.
class Screening {
public:
    Screening(const Table& observed, const FitSettings& settings)
        : observed_(observed),
          limits_{.criterion = std::min(settings.criterion, SCREENING_CRITERION),
                  .max_cycles = settings.max_iterations} {}

    AssociationStatus status() const { return status_; }
    bool has_failed() const { return status_ != AssociationStatus::done; }

    std::optional<GoodnessOfFit> llm_fit_classes_fixed(const Model& model) {
        Table fitted(observed_.shape(), 1.0);
        if (const IpfStatus status = llm_fit_ipf(observed_, model, fitted, limits_).status;
            status != IpfStatus::fitted) {
            // find_fault() has refused every other reason.
            status_ = status == IpfStatus::not_converged ? AssociationStatus::not_converged
                                                         : AssociationStatus::negative_cell;
            return std::nullopt;
        }
        const int df = llm_model_degrees_of_freedom(observed_.shape(), model,
                                                    llm_unfitted_cells(observed_, model).cells);
        return goodness_of_fit(observed_, fitted, df);
    }

    /// `peers` are all effects of its order, and `peers_fit` is the test of their model.
    std::optional<EffectTest> test_effect(GeneratingClass effect, Model peers,
                                          const ChiSquareTest& peers_fit) {
        std::erase(peers, effect);
        const auto without = llm_fit_classes_fixed(peers);
        if (!without) return std::nullopt;
        const ChiSquareTest partial = loss_of_fit(without->likelihood_ratio, peers_fit);
        if (effect.order() == 1) {
            return EffectTest{.effect = effect, .partial = partial, .marginal = partial};
        }
        const auto lower = llm_fit_classes_fixed(sub_effects(effect));
        const auto own = lower ? llm_fit_classes_fixed({effect}) : std::nullopt;
        if (!own) return std::nullopt;
        return EffectTest{.effect = effect,
                          .partial = partial,
                          .marginal = loss_of_fit(lower->likelihood_ratio, own->likelihood_ratio)};
    }

private:
    const Table& observed_;
    IpfLimits limits_;
    AssociationStatus status_ = AssociationStatus::done;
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
    std::optional<GoodnessOfFit> lower_fit = screening.llm_fit_classes_fixed({});
    for (std::size_t order = 1; order < factors && lower_fit; ++order) {
        if (is_stopped(order)) {
            return {.status = AssociationStatus::stopped};
        }
        const Model effects = llm_list_k_factor_effects(factors, order);
        const std::optional<GoodnessOfFit> fit = screening.llm_fit_classes_fixed(effects);
        if (!fit) break;
        tests.k_factor.push_back(test_order(order, *lower_fit, *fit));
        for (const GeneratingClass effect : effects) {
            const std::optional<EffectTest> test =
                screening.test_effect(effect, effects, fit->likelihood_ratio);
            if (!test) break;
            tests.effects.push_back(*test);
            if (is_stopped(order)) {
                return {.status = AssociationStatus::stopped};
            }
        }
        if (screening.has_failed()) break;
        lower_fit = fit;
    }
    if (screening.has_failed()) {
        return {.status = screening.status()};
    }
    const GoodnessOfFit saturated_fit{};
    tests.k_factor.push_back(test_order(factors, *lower_fit, saturated_fit));
    return tests;
}

}  // namespace zem::loglinear
