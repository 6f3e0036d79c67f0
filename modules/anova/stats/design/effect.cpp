/*
 * Translates between effect labels and factor sets, lists the effects of a design, and picks the
 * error term to test an effect against. An effect always carries the nesting that the design gives
 * its factors. The search for an error term tries every factor set, with and without the subjects,
 * and succeeds only if a single candidate remains.
 */
#include "modules/anova/stats/design/effect.hpp"

#include <algorithm>

namespace zem::anova {
namespace {

bool contains(FactorSet whole, FactorSet part) {
    return (part & ~whole).none();
}

/// Whether a term adds exactly one random factor to the effect. With `subjects` the term is crossed
/// with the subjects, a random factor nested in every between factor.
bool qualifies(const Design& design, const Effect& effect, FactorSet term, bool subjects) {
    const FactorSet random = design.random_factors();
    const FactorSet nesting =
        design.nesting_of(term) | (subjects ? design.between_factors() : FactorSet());
    const FactorSet effect_span = effect.factors | effect.nesting;
    const FactorSet term_span = term | nesting;
    // Random factors count whether they stand in the term or in its nesting; the subjects count as
    // one more.
    const std::size_t added = (random & term_span & ~effect_span).count() + (subjects ? 1 : 0);
    // The term must not contain its own nesting, must cover the effect and its nesting, and may
    // add no fixed factor of its own.
    return (term & nesting).none() && contains(term_span, effect_span) &&
           contains(effect.factors, term & ~random) && added == 1;
}

}  // namespace

Outcome<Effect> effect_of(const Design& design, FactorSet factors) {
    const FactorSet nesting = design.nesting_of(factors);
    // With B nested in A, B alone is an effect within A, but A and B together are refused.
    if ((factors & nesting).any()) return Refusal::not_estimable;
    return Effect{factors, nesting};
}

Outcome<Effect> mnv_parse_effect_label(const Design& design, std::string_view label) {
    // Only trailing blanks are dropped; a leading one makes the label not numeric.
    while (label.ends_with(' '))
        label.remove_suffix(1);
    if (label.empty()) return Refusal::empty_label;
    if (label.find_first_not_of("0123456789") != std::string_view::npos) {
        return Refusal::label_not_numeric;
    }
    FactorSet factors;
    for (const char digit : label) {
        const int factor = digit - '1';
        // The digit 0 becomes -1 and is refused here, before it can serve as an index. A repeated
        // digit changes nothing, so "11" means "1".
        if (factor < 0 || factor >= design.factor_count()) return Refusal::invalid_effect;
        factors.set(factor);
    }
    return effect_of(design, factors);
}

std::string effect_label(FactorSet factors) {
    std::string label;
    for (const int factor : factor_indexes(factors))
        label += static_cast<char>('1' + factor);
    return label;
}

std::vector<int> factor_indexes(FactorSet factors) {
    std::vector<int> indexes;
    for (int f = 0; f < MNV_MAX_FACTORS; ++f) {
        if (factors[f]) indexes.push_back(f);
    }
    return indexes;
}

std::vector<FactorSet> mnv_list_effects(int factor_count) {
    std::vector<FactorSet> effects;
    for (unsigned bits = 1; bits < 1U << factor_count; ++bits)
        effects.emplace_back(bits);
    // By their bits alone, 12 (binary 011) would come before 3 (binary 100).
    std::ranges::sort(effects, [](FactorSet a, FactorSet b) {
        return a.count() != b.count() ? a.count() < b.count() : effect_label(a) < effect_label(b);
    });
    return effects;
}

Outcome<ErrorTerm> mnv_find_error_term(const Design& design, const Effect& effect) {
    // This also holds when the design has no random factors.
    if (contains(effect.factors | effect.nesting, design.random_factors())) return ErrorTerm();
    std::vector<ErrorTerm> candidates;
    // Starts at the empty set because the subjects alone can be a term.
    for (unsigned bits = 0; bits < 1U << design.factor_count(); ++bits) {
        const FactorSet term(bits);
        if (qualifies(design, effect, term, false)) {
            candidates.emplace_back(Effect{term, design.nesting_of(term)});
        }
        // A term crossed with the subjects is the within-cells error of the transformed variables.
        if (design.within_count() > 0 && qualifies(design, effect, term, true)) {
            candidates.emplace_back();
        }
    }
    // For a fixed between factor A and a random within factor W, both the interaction of A and W
    // and the subjects within A qualify for A, so there is no single error term.
    if (candidates.size() != 1) return Refusal::no_error_term;
    return candidates.front();
}

}  // namespace zem::anova
