#include "modules/loglinear/stats/associations.hpp"

#include <optional>

#include "modules/loglinear/stats/ipf.hpp"

namespace zem::loglinear {
namespace {

constexpr IpfLimits SCREENING_LIMITS{.criterion = 0.25, .max_cycles = 25};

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

GoodnessOfFit llm_fit_classes_fixed(const Table& observed, const Model& model) {
    Table fitted(observed.shape(), 1.0);
    llm_fit_ipf(observed, model, fitted, SCREENING_LIMITS);
    return goodness_of_fit(observed, fitted, llm_model_degrees_of_freedom(observed.shape(), model));
}

KFactorTest test_order(std::size_t order, const GoodnessOfFit& without, const GoodnessOfFit& with) {
    return {.order = order,
            .likelihood_ratio = loss_of_fit(without.likelihood_ratio, with.likelihood_ratio),
            .pearson = chi_square_test(without.pearson.chi_square - with.pearson.chi_square,
                                       without.pearson.df - with.pearson.df)};
}

ChiSquareTest marginal_association(const Table& observed, GeneratingClass effect) {
    return loss_of_fit(llm_fit_classes_fixed(observed, sub_effects(effect)).likelihood_ratio,
                       llm_fit_classes_fixed(observed, {effect}).likelihood_ratio);
}

/// `peers` are all effects of its order, and `peers_fit` is the test of their model.
EffectTest test_effect(const Table& observed, GeneratingClass effect, Model peers,
                       const ChiSquareTest& peers_fit) {
    std::erase(peers, effect);
    const ChiSquareTest partial =
        loss_of_fit(llm_fit_classes_fixed(observed, peers).likelihood_ratio, peers_fit);
    return {.effect = effect,
            .partial = partial,
            .marginal = effect.order() == 1 ? partial : marginal_association(observed, effect)};
}

}  // namespace

AssociationTests llm_test_k_factor_effects(const Table& counts, double delta,
                                           const AssociationCallback& on_progress) {
    const Table observed = add_delta(counts, delta);
    if (const auto fault = find_fault(observed)) {
        return {.status = *fault};
    }
    AssociationTests tests;
    const auto is_stopped = [&](std::size_t order) {
        return on_progress && !on_progress({.order = order, .tested = tests.effects.size()});
    };

    const std::size_t factors = observed.shape().factors();
    GoodnessOfFit lower_fit = llm_fit_classes_fixed(observed, {});
    for (std::size_t order = 1; order < factors; ++order) {
        if (is_stopped(order)) {
            return {.status = AssociationStatus::stopped};
        }
        const Model effects = llm_list_k_factor_effects(factors, order);
        const GoodnessOfFit fit = llm_fit_classes_fixed(observed, effects);
        tests.k_factor.push_back(test_order(order, lower_fit, fit));
        for (const GeneratingClass effect : effects) {
            tests.effects.push_back(test_effect(observed, effect, effects, fit.likelihood_ratio));
            if (is_stopped(order)) {
                return {.status = AssociationStatus::stopped};
            }
        }
        lower_fit = fit;
    }
    const GoodnessOfFit saturated_fit{};
    tests.k_factor.push_back(test_order(factors, lower_fit, saturated_fit));
    return tests;
}

}  // namespace zem::loglinear
