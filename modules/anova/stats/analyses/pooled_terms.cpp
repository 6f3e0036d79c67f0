#include "modules/anova/stats/analyses/pooled_terms.hpp"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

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

/// The members as one hypothesis: their contrasts, each without the empty cells by its own rule,
/// stacked into one C. In an unbalanced design that is not the sum of the members' variations,
/// whose contrasts are then not independent; in a balanced one it is.
Outcome<Variation> pooled_variation(const CellTable& table, const std::vector<Effect>& members,
                                    const Transformation& transformation) {
    std::vector<std::span<const double>> rows;
    std::vector<FilledContrasts> parts;
    parts.reserve(members.size());
    bool averaged = false;
    for (const Effect& member : members) {
        const Matrix between = between_contrasts(table.design(), member);
        if (between.rows() == 0) return Refusal::invalid_effect;
        FilledContrasts& part =
            parts.emplace_back(without_empty_cells(between, table, empty_cell_rule(member)));
        if (part.between.rows() == 0) return Refusal::too_many_empty_cells;
        averaged = averaged || part.averaged;
        for (int r = 0; r < part.between.rows(); ++r)
            rows.emplace_back(part.between.row(r));
    }
    FilledContrasts stacked{Matrix(static_cast<int>(rows.size()), table.design().groups()),
                            averaged};
    for (int r = 0; r < stacked.between.rows(); ++r)
        std::ranges::copy(rows[r], stacked.between.row(r).begin());
    return filled_contrast_variation(table, stacked, transformation);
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
        return pooled_variation(table, layer.stratum->errors, layer.transformation);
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
        const auto effects = pooled_variation(table, layer.stratum->effects, layer.transformation);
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
    return test;
}

}  // namespace zem::anova
