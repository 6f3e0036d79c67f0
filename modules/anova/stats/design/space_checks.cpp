/*
 * Turns a design into a set of row and column counts, then compares three word totals built from
 * them with MNV_WORK_WORDS. design_fits derives the counts once and hands the same set to each
 * check, so the checks never look at the design itself. Each comparison is strict: a total that
 * equals the capacity does not fit.
 */
#include "modules/anova/stats/design/space_checks.hpp"

#include <algorithm>

namespace zem::anova {
namespace {

std::int64_t packed(std::int64_t order) {
    // One triangle with its diagonal: order 4 takes 10 words.
    return order * (order + 1) / 2;
}

/// A factor in which another is nested enters with all its levels.
std::int64_t largest_df(const Design& design, FactorSet factors) {
    // Asking for all factors at once gives those that some factor is nested in. Two crossed
    // factors of 3 and 4 levels give 2 * 3 = 6, but 3 * 3 = 9 when the second is nested in the
    // first.
    const FactorSet nesting = design.nesting_of(FactorSet().set());
    std::int64_t product = 1;
    for (int f = 0; f < design.factor_count(); ++f) {
        // The floor of 1 keeps a factor with a single level from turning the whole product into 0.
        if (factors[f]) product *= std::max(1, design.factors[f].levels - (nesting[f] ? 0 : 1));
    }
    return product;
}

/// Cell means, one packed matrix, and a vector each for the variables and the groups.
std::int64_t cell_table_words(const AnovaSizes& s) {
    return 1 + s.groups * s.variables + packed(s.variables) + s.variables + s.groups;
}

}  // namespace

AnovaSizes anova_sizes(const Design& design) {
    const bool repeated = design.within_count() > 0;
    const int per_occasion = design.measures() + design.covariates_per_occasion();
    AnovaSizes s{
        .groups = design.groups(),
        .variables = std::int64_t{design.occasions} * per_occasion,
        .between_df = largest_df(design, design.between_factors()),
        .within_df = repeated ? largest_df(design, design.within_factors()) * per_occasion : 1,
        .random_factors = design.random_factors().any()};
    s.effect_rows = std::max(s.variables, s.between_df);
    s.transformed_rows = repeated ? s.within_df : s.variables;
    s.columns = std::max(s.groups, s.variables);
    s.contrast_rows = std::max(s.between_df, s.within_df);
    // This reads effect_rows, which therefore has to be set before this point.
    if (repeated && design.covariate_count > 0) {
        s.contrast_rows = std::max(s.contrast_rows, s.effect_rows);
    }
    return s;
}

bool mnv_check_matrix_space(const AnovaSizes& s) {
    return cell_table_words(s) + 2 * s.variables * s.variables < MNV_WORK_WORDS;
}

bool mnv_check_cell_space(const AnovaSizes& s) {
    constexpr std::int64_t RESERVE = 3066;
    constexpr std::int64_t SMALL_DESIGN = 10252;
    constexpr std::int64_t GAP = 101;
    const std::int64_t words = 1 + (s.effect_rows + s.contrast_rows) * s.columns +
                               s.variables * (s.transformed_rows + 1) + RESERVE;
    return words + RESERVE + (words <= SMALL_DESIGN ? RESERVE : GAP) < MNV_WORK_WORDS;
}

bool mnv_check_effect_space(const AnovaSizes& s) {
    const std::int64_t second_error = s.random_factors ? packed(s.variables) : 0;
    return cell_table_words(s) + 2 * s.effect_rows * s.columns + s.groups + s.variables +
               second_error <
           MNV_WORK_WORDS;
}

bool design_fits(const Design& design) {
    const AnovaSizes sizes = anova_sizes(design);
    return mnv_check_matrix_space(sizes) && mnv_check_cell_space(sizes) &&
           mnv_check_effect_space(sizes);
}

}  // namespace zem::anova
