#include "modules/anova/stats/analyses/pooled_terms.hpp"

#include <algorithm>
#include <utility>

#include "modules/anova/stats/engine/coefficients.hpp"

namespace zem::anova {
namespace {

/// The members that have the same within factors, and so the same transformed variables.
struct Stratum {
    Effect within_part;
    std::vector<Effect> effects;
    std::vector<Effect> errors;
};

Stratum& stratum_of(std::vector<Stratum>& strata, const Design& design, const Effect& effect) {
    const FactorSet within = design.within_factors();
    const Effect part{effect.factors & within, effect.nesting & within};
    const auto found = std::ranges::find(strata, part, &Stratum::within_part);
    return found != strata.end() ? *found : strata.emplace_back(Stratum{part});
}

Outcome<std::vector<Stratum>> strata_of(const Design& design, const AnovaPooledTerms& terms) {
    if (terms.effects.empty()) return Refusal::invalid_effect;
    std::vector<Stratum> strata;
    for (const FactorSet factors : terms.effects) {
        const auto effect = effect_of(design, factors);
        if (!effect) return effect.refusal();
        stratum_of(strata, design, *effect).effects.push_back(*effect);
    }
    if (terms.error_kind != PooledError::customized) return strata;

    if (terms.error_effects.empty()) return Refusal::no_error_term;
    for (const FactorSet factors : terms.error_effects) {
        const auto effect = effect_of(design, factors);
        if (!effect) return effect.refusal();
        stratum_of(strata, design, *effect).errors.push_back(*effect);
    }
    return strata;
}

/// Variables of one stratum that enter the sums together.
struct Layer {
    const Stratum* stratum;
    Transformation transformation;
};

/// A single stratum as a whole, or else every within contrast of every stratum by itself.
std::vector<Layer> layers_of(const Design& design, const std::vector<Stratum>& strata) {
    if (strata.size() == 1) {
        return {{&strata[0], effect_transformation(design, strata[0].within_part)}};
    }
    std::vector<Layer> layers;
    for (const Stratum& stratum : strata) {
        const Matrix basis =
            orthonormal_rows(within_contrasts(design, stratum.within_part)).value();
        for (int r = 0; r < basis.rows(); ++r) {
            Matrix contrast(1, basis.columns());
            std::ranges::copy(basis.row(r), contrast.row(0).begin());
            layers.push_back(
                {&stratum, transformation(design, contrast, Matrix::identity(design.measures()),
                                          design.changing_covariates)});
        }
    }
    return layers;
}

Outcome<Variation> sum_of(const CellTable& table, const std::vector<Effect>& members,
                          const Transformation& transformation) {
    Variation sum{SymmetricMatrix(transformation.matrix.rows())};
    for (const Effect& member : members) {
        auto variation = contrast_variation(table, between_contrasts(table.design(), member),
                                            transformation, empty_cell_rule(member));
        if (!variation) return variation;
        sum += *variation;
    }
    return sum;
}

/// An effect of within factors alone is the grand mean of its contrasts, so the total that it is
/// taken from has to include that mean.
Variation total_variation(const CellTable& table, const Layer& layer) {
    Variation total = mnv_total_sscp(table, layer.transformation);
    const Stratum& stratum = *layer.stratum;
    if (std::ranges::find(stratum.effects, stratum.within_part) != stratum.effects.end()) {
        const Moments all = table.total();
        total.sscp.add_outer_product(layer.transformation.matrix * all.means(),
                                     static_cast<double>(all.count()));
        ++total.df;
    }
    return total;
}

Outcome<Variation> error_of(const CellTable& table, const Layer& layer, PooledError kind,
                            const Variation& hypothesis) {
    if (kind == PooledError::within) return within_variation(table, layer.transformation);
    if (kind == PooledError::customized) {
        return sum_of(table, layer.stratum->errors, layer.transformation);
    }
    return excess(total_variation(table, layer), hypothesis);
}

}  // namespace

Outcome<TestMatrices> test_pooled_terms(const CellTable& table, const AnovaPooledTerms& terms) {
    const auto strata = strata_of(table.design(), terms);
    if (!strata) return strata.refusal();
    const std::vector<Layer> layers = layers_of(table.design(), *strata);
    const Transformation& shape = layers.front().transformation;

    Variation hypothesis{SymmetricMatrix(shape.matrix.rows())};
    Variation error = hypothesis;
    for (const Layer& layer : layers) {
        const auto effects = sum_of(table, layer.stratum->effects, layer.transformation);
        if (!effects) return effects.refusal();
        const auto errors = error_of(table, layer, terms.error_kind, *effects);
        if (!errors) return errors.refusal();
        hypothesis += *effects;
        error += *errors;
    }
    auto adjusted = mnv_adjust_for_covariates(hypothesis, error, shape);
    if (!adjusted) return adjusted;
    TestMatrices test = *std::move(adjusted);
    test.filled_cell_averages = hypothesis.filled_cell_averages;
    test.sampling_units = table.cases();
    return test;
}

}  // namespace zem::anova
