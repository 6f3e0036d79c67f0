/*
 * Gathers what pairwise comparisons of an effect's means need: one entry for each row of the means
 * table, and an error from the test of that effect. Depending on the design, the error is extended
 * by the precision of the covariates or by the variances of the cases within each occasion
 * combination. Row numbers tie everything together, because group and occasion are computed from
 * the position in `means.rows`.
 */
#include "modules/anova/stats/analyses/post_hoc_means.hpp"

#include "modules/anova/stats/design/level_combinations.hpp"
#include "modules/anova/stats/inference/univariate.hpp"

namespace zem::anova {
namespace {

/// For each level combination of the effect's within factors, the variance of a case's mean of the
/// measure over the occasions of that combination, pooled within the cells.
std::vector<CaseError> case_errors(const CellTable& table, const Effect& effect, int measure) {
    const Design& design = table.design();
    const FactorSet within = effect.factors & design.within_factors();
    const std::vector<int> column_of = combinations_of_occasions(design, within);
    const int combinations = combination_count(design.levels_of(within));
    const SymmetricMatrix sscp = table.within_sscp();
    const auto df = static_cast<double>(table.within_df());

    std::vector<CaseError> errors;
    for (int w = 0; w < combinations; ++w) {
        // Weights that turn a case's variables into its mean over the matching occasions: with 2
        // of them, each gets 0.5 and all other variables stay 0.
        std::vector<double> average(design.variables());
        double occasions = 0;
        for (int occasion = 0; occasion < design.occasions; ++occasion) {
            if (column_of[occasion] != w) continue;
            average[design.dependent_index(occasion, measure)] = 1;
            ++occasions;
        }
        for (double& a : average)
            a /= occasions;
        // For weights a and cross products S, a'Sa / df is the variance of the weighted mean.
        // Without degrees of freedom it is set to 0 instead of dividing by 0.
        errors.push_back({df > 0 ? quadratic_form(sscp, average) / df : 0, df});
    }
    return errors;
}

}  // namespace

PostHocMeans post_hoc_means(const CellTable& table, const Effect& effect, const TestMatrices& test,
                            const MeansTable& means, int measure) {
    const Design& design = table.design();
    const SumOfSquares error = averaged_tests(test)[measure].error;
    PostHocMeans compared{.error = {error.mean_square(), static_cast<double>(error.df)}};

    const FactorSet within = effect.factors & design.within_factors();
    const bool between_and_within = within.any() && (effect.factors & ~within).any();
    // The slopes of the test apply to means of the between factors alone, whose covariate columns
    // are those of the test.
    const bool slopes = test.adjusted() && within.none();
    std::optional<EffectMeans> plain;
    if (slopes) {
        compared.error.covariate_precision = test.regression->covariate_precision();
        plain = effect_means(table, effect);
    }
    // With a separate error term in the test or with covariates, the error stays the test's mean
    // square alone.
    if (between_and_within && design.covariate_count == 0 && !test.error_term) {
        compared.error.between_groups = case_errors(table, effect, measure);
    }

    const int per_group = combination_count(design.levels_of(within));
    const std::vector<int> column_of = combinations_of_occasions(design, within);
    for (int r = 0; r < std::ssize(means.rows); ++r) {
        const MeansRow& row = means.rows[r];
        ComparedMean& mean = compared.means.emplace_back();
        // The default entry stays in place for a row without means, so that positions in
        // `compared.means` still match those in `means.rows`.
        if (!row.means) continue;
        mean.mean = (*row.means)[measure];
        mean.count = row.observations;
        mean.effective_count = row.effective_observations;
        // Within combinations vary fastest: with 3 to a group, row 5 is group 1, occasion 2.
        mean.group = r / per_group;
        mean.occasion = r % per_group;
        // A case is observed once for each occasion that falls into the combination, so 20
        // observations over 2 occasions are 10 cases.
        mean.cases = row.observations / std::ranges::count(column_of, mean.occasion);
        if (slopes) {
            // The columns of the plain means start with the measures; what follows are the
            // covariate means. Row r has to be the same level combination in both tables.
            const std::vector<double>& columns = plain->groups.rows[r].means.value();
            mean.covariate_means.assign(columns.begin() + design.measures(), columns.end());
        }
    }
    return compared;
}

}  // namespace zem::anova
