/*
 * Builds, compares and labels sets of factors. Effects are generated by recursion on their highest
 * factor, and the labels double as the sort key for dictionary order.
 */
#include "modules/loglinear/stats/model.hpp"

#include <algorithm>

namespace zem::loglinear {

GeneratingClass::GeneratingClass(std::initializer_list<std::size_t> factors) {
    for (const std::size_t factor : factors) {
        add(factor);
    }
}

std::vector<std::size_t> GeneratingClass::factors() const {
    std::vector<std::size_t> list;
    for (std::size_t factor = 0; factor < MAX_FACTORS; ++factor) {
        if (contains(factor)) {
            list.push_back(factor);
        }
    }
    return list;
}

// A model without classes implies nothing, not even the empty effect.
bool model_implies(const Model& model, GeneratingClass effect) {
    return std::ranges::any_of(model, [&](GeneratingClass each) { return each.implies(effect); });
}

Model all_effects_of_order(std::size_t factors, std::size_t order) {
    if (order == 0) {
        return {GeneratingClass{}};
    }
    Model effects;
    // An effect of this order needs order - 1 factors below its highest, so smaller values are
    // skipped. For 3 factors and order 2, highest 1 gives 12, and highest 2 gives 13 and 23. An
    // order above the number of factors gives an empty list.
    for (std::size_t highest = order - 1; highest < factors; ++highest) {
        for (GeneratingClass effect : all_effects_of_order(highest, order - 1)) {
            effect.add(highest);
            effects.push_back(effect);
        }
    }
    return effects;
}

Model llm_list_k_factor_effects(std::size_t factors, std::size_t order) {
    Model effects = all_effects_of_order(factors, order);
    std::ranges::sort(effects, {}, effect_code);
    return effects;
}

Model sub_effects(GeneratingClass effect) {
    // Stopping here keeps the empty class out of a model that is built from these effects.
    if (effect.order() < 2) {
        return {};
    }
    Model lower;
    for (const std::size_t factor : effect.factors()) {
        lower.push_back(effect);
        lower.back().remove(factor);
    }
    // Removing the lowest factor first has produced 23 13 12 for 123; reversed, this is 12 13 23.
    std::ranges::reverse(lower);
    return lower;
}

std::vector<std::string> llm_class_codes(const Model& model) {
    std::vector<std::string> codes;
    for (const GeneratingClass each : model) {
        codes.push_back(effect_code(each));
        std::ranges::reverse(codes.back());
    }
    return codes;
}

std::string effect_code(GeneratingClass effect) {
    std::string code;
    for (const std::size_t factor : effect.factors()) {
        code += std::to_string(factor + 1);
    }
    return code;
}

}  // namespace zem::loglinear
