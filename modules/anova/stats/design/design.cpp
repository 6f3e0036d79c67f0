/*
 * Checks a stated design and works out its sizes, and answers questions about sets of its factors.
 * The between factors are settled first, since their cells must fit the number of cases; the
 * within factors are then appended and must divide the dependent variables evenly. The first rule
 * that is broken decides the refusal.
 */
#include "modules/anova/stats/design/design.hpp"

#include <algorithm>
#include <limits>
#include <span>

namespace zem::anova {
namespace {

// Sets the lowest bits: a count of 3 gives the factors 0, 1 and 2.
FactorSet first_factors(int count) {
    return FactorSet((1U << count) - 1);
}

/// Empty when a factor has no level or the product passes `limit`.
std::optional<int> level_product(std::span<const Factor> factors, std::int64_t limit) {
    // Staying one below the largest int leaves room for the control group that `groups` adds.
    limit = std::min<std::int64_t>(limit, std::numeric_limits<int>::max() - 1);
    std::int64_t product = 1;
    for (const Factor& factor : factors) {
        product *= factor.levels;
        // Checking after each factor keeps the product within 64 bits and stops at a level count
        // of zero or less. Without factors the product is 1, whatever the limit.
        if (product < 1 || product > limit) return std::nullopt;
    }
    return static_cast<int>(product);
}

// A factor may be nested only in other factors of the design, not in itself.
bool nesting_is_legal(const Design& design) {
    for (int f = 0; f < design.factor_count(); ++f) {
        FactorSet others = first_factors(design.factor_count()).reset(f);
        if ((design.factors[f].nested_in & ~others).any()) return false;
    }
    return true;
}

}  // namespace

FactorSet Design::between_factors() const {
    return first_factors(between_count);
}

FactorSet Design::within_factors() const {
    return first_factors(factor_count()) & ~between_factors();
}

FactorSet Design::random_factors() const {
    FactorSet set;
    for (int f = 0; f < factor_count(); ++f)
        set[f] = factors[f].random;
    return set;
}

std::vector<int> Design::levels_of(FactorSet set) const {
    std::vector<int> levels;
    for (int f = 0; f < factor_count(); ++f) {
        if (set[f]) levels.push_back(factors[f].levels);
    }
    return levels;
}

FactorSet Design::nesting_of(FactorSet set) const {
    FactorSet nesting;
    FactorSet known;
    // Repeats until a pass adds nothing, since a nesting factor may stand before the one that
    // leads to it. With C nested in B and B in A, C yields B in the first pass and A in the
    // second. The set only grows, so the loop ends.
    do {
        known = nesting;
        for (int f = 0; f < factor_count(); ++f) {
            if (set[f] || nesting[f]) nesting |= factors[f].nested_in;
        }
    } while (nesting != known);
    return nesting;
}

bool covariates_may_change(const AnovaDesign& stated) {
    // Without covariates the limit is 0, which even one occasion exceeds, so the answer is no.
    // With 3 occasions, 6 covariates divide evenly and 4 do not.
    const auto occasions = level_product(stated.within, stated.covariate_count);
    return !stated.within.empty() && occasions && stated.covariate_count % *occasions == 0;
}

Outcome<Design> mnv_build_design(const AnovaDesign& stated, std::int64_t cases) {
    if (std::ssize(stated.between) > MNV_MAX_FACTORS) return Refusal::invalid_factor_count;
    Design design{.factors = stated.between,
                  .between_count = static_cast<int>(stated.between.size()),
                  .dependent_count = stated.dependent_count,
                  .covariate_count = stated.covariate_count,
                  .changing_covariates = stated.covariate_kind == CovariateKind::changing &&
                                         covariates_may_change(stated),
                  .control_group_code = stated.control_group_code};
    // Only the between factors are here yet; the within factors keep their stated levels because
    // they are appended later.
    for (Factor& factor : design.factors) {
        if (factor.nested_in.none()) factor.levels = static_cast<int>(factor.codes.size());
    }
    const auto cells = level_product(design.factors, cases);
    if (!cells) return Refusal::invalid_level_count;
    design.between_cells = *cells;
    // The control group needs a case too: 12 cells and a control group are refused with 12 cases.
    if (design.groups() > cases) return Refusal::invalid_level_count;

    if (std::ssize(stated.within) > MNV_MAX_FACTORS) return Refusal::invalid_factor_count;
    design.factors.insert(design.factors.end(), stated.within.begin(), stated.within.end());
    if (design.factor_count() > MNV_MAX_FACTORS) return Refusal::too_many_factors;
    const auto occasions = level_product(stated.within, stated.dependent_count);
    // Six dependent variables over 3 occasions make 2 measures; 7 would be refused.
    if (!occasions || stated.dependent_count < 1 || stated.dependent_count % *occasions != 0) {
        return Refusal::invalid_level_count;
    }
    design.occasions = *occasions;

    if (!nesting_is_legal(design)) return Refusal::illegal_nesting_factor;
    return design;
}

}  // namespace zem::anova
