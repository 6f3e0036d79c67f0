/*
 * Tests the effects of a design one after the other and turns each outcome into a row, so that an
 * effect that is refused does not stop the others. The callback is asked before each effect and
 * can end the run early, which keeps the rows finished so far.
 */
#include "modules/anova/stats/analyses/summary.hpp"

#include <algorithm>

namespace zem::anova {
namespace {

SummaryRow summary_row(const CellTable& table, FactorSet factors) {
    const auto effect = effect_of(table.design(), factors);
    if (!effect) return {.factors = factors, .refusal = effect.refusal()};
    const auto test = mnv_test_effect(table, *effect);
    if (!test) return {.factors = factors, .refusal = test.refusal()};
    SummaryRow row{.factors = factors,
                   .filled_cell_averages = test->filled_cell_averages,
                   .unadjusted = table.design().covariate_count > 0 && !test->adjusted()};
    // A single measure needs no multivariate criteria, so its averaged test is the whole result.
    if (test->measures() == 1) {
        row.univariate = averaged_tests(*test)[0];
        return row;
    }
    auto multivariate = multivariate_tests(*test);
    if (!multivariate) {
        row.refusal = multivariate.refusal();
    } else {
        row.multivariate = *multivariate;
    }
    return row;
}

}  // namespace

Outcome<std::vector<SummaryRow>> mnv_summarize_all_effects(const CellTable& table,
                                                           const SummaryProgress& go_on) {
    const std::vector<FactorSet> effects = mnv_list_effects(table.design().factor_count());
    const auto total = static_cast<int>(effects.size());
    std::vector<SummaryRow> rows;
    for (int done = 0; done < total && (!go_on || go_on(done, total)); ++done) {
        rows.push_back(summary_row(table, effects[done]));
    }
    // An effect that the empty cells leave without an estimable contrast is one row without
    // figures; only a design in which that holds for every effect has no summary.
    const auto estimable = [](const SummaryRow& row) {
        // A row without a refusal also passes, since an empty optional differs from any value.
        return row.refusal != Refusal::too_many_empty_cells;
    };
    // `none_of` is true for an empty list, so without the first condition a break before the first
    // effect would be reported as a refusal.
    if (!rows.empty() && std::ranges::none_of(rows, estimable)) {
        return Refusal::too_many_empty_cells;
    }
    return rows;
}

}  // namespace zem::anova
