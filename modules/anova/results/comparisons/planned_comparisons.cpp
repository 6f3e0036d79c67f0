#include "modules/anova/results/comparisons/planned_comparisons.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/choice_windows.hpp"
#include "modules/anova/results/comparisons/contrast_entry.hpp"
#include "modules/anova/results/comparisons/contrast_tables.hpp"
#include "modules/anova/results/design_line.hpp"
#include "modules/anova/results/effects/show_test.hpp"
#include "modules/anova/stats/analyses/planned_comparison.hpp"
#include "modules/anova/stats/engine/coefficients.hpp"
#include "modules/common/dialogs/notices.hpp"

namespace zem::anova {
namespace {

constexpr int HEADER_ROW = 4;
constexpr Position WINDOW_AT{CONTRAST_ENTRY_ROW, 2};
constexpr int MOST_SUMMARY_CELLS = 4500;

/// The between factors or the within factors.
struct Phase {
    std::string name;
    FactorSet factors;
    ContrastRequest (*together)(const Analysis&);
};

void draw_header(const Design& design, const Phase& phase) {
    mnv_show_design_line(design);
    con_put_text(
        HEADER_ROW, 2,
        "CONTRASTS - Specify " + phase.name + (phase.factors.count() > 1 ? " factors" : " factor"),
        Colour::highlight);
}

std::optional<Matrix> enter_set(const Analysis& analysis, const Phase& phase,
                                const ContrastRequest& request) {
    draw_header(analysis.design(), phase);
    std::optional<Matrix> set = mnv_enter_contrasts(analysis.design(), request);
    if (set && out_output_on()) out_show_results_sheet(contrast_set_table(request, *set));
    return set;
}

/// One request for each factor or, if the user prefers, one for all. Empty after Esc.
std::optional<std::vector<ContrastRequest>> ask_requests(const Analysis& analysis,
                                                         const Phase& phase) {
    if (phase.factors.count() > 1) {
        constexpr int TOGETHER = 0;
        draw_header(analysis.design(), phase);
        const auto choice =
            ask_choice({.at = WINDOW_AT,
                        .question = {phase.name + " factors", "Enter separate contrast",
                                     "for each factor or specify", "contrasts for all together?"},
                        .choices = {"t - Together", "s - Separate"}});
        if (!choice) return std::nullopt;
        if (*choice == TOGETHER) return std::vector{phase.together(analysis)};
    }
    std::vector<ContrastRequest> requests;
    for (const int factor : factor_indexes(phase.factors)) {
        requests.push_back(factor_request(analysis, factor));
    }
    return requests;
}

/// False after Esc.
bool enter_phase(const Analysis& analysis, const Phase& phase, std::vector<Matrix>& sets) {
    const auto requests = ask_requests(analysis, phase);
    if (!requests) return false;
    for (const ContrastRequest& request : *requests) {
        std::optional<Matrix> set = enter_set(analysis, phase, request);
        if (!set) return false;
        sets.push_back(std::move(*set));
    }
    return true;
}

/// False after Esc. With covariates the measures always enter unchanged.
bool enter_measures(const Analysis& analysis, const Phase& within, std::optional<Matrix>& set) {
    constexpr int NO = 1;
    const Design& design = analysis.design();
    if (design.measures() == 1 || design.covariate_count > 0) return true;
    draw_header(design, within);
    const auto answer =
        ask_choice({.at = WINDOW_AT,
                    .question = {"Enter a set of contrasts for the dependent variables? "},
                    .choices = {"y - YES", "n - NO"}});
    if (!answer || *answer == NO) return answer.has_value();
    set = enter_set(analysis, within, measures_request(analysis));
    return set.has_value();
}

void show_between_summary(const Analysis& analysis, std::span<const Matrix> sets) {
    if (!out_output_on() || std::ranges::all_of(sets, holds_comparison)) return;
    const Matrix between = between_contrasts(analysis.design(), sets);
    if (between.rows() * between.columns() > MOST_SUMMARY_CELLS) {
        mnv_show_message_wait(" TOO MANY CONTRASTS; CANNOT DISPLAY SUMMARY OF HYPOTHESIS ");
    } else {
        out_show_results_sheet(between_summary_table(analysis, between));
    }
}

void show_within_summary(const Analysis& analysis, const PlannedContrasts& contrasts) {
    const Design& design = analysis.design();
    if (!out_output_on() || design.dependent_count == 1) return;
    if (design.dependent_count * design.dependent_count > MOST_SUMMARY_CELLS) {
        mnv_show_message_wait(" TOO MANY VARIABLES; CANNOT DISPLAY WITHIN-SS HYPOTHESIS ");
        return;
    }
    const Matrix measures = contrasts.measures.value_or(Matrix::identity(design.measures()));
    out_show_results_sheet(
        within_summary_table(analysis, kronecker(within_contrasts(contrasts.within), measures)));
}

std::optional<PlannedContrasts> ask_contrasts(const Analysis& analysis) {
    const Design& design = analysis.design();
    const Phase between{"BETWEEN", design.between_factors(), groups_request};
    const Phase within{"WITHIN", design.within_factors(), occasions_request};
    PlannedContrasts contrasts;
    if (!enter_phase(analysis, between, contrasts.between)) return std::nullopt;
    show_between_summary(analysis, contrasts.between);

    if (!enter_phase(analysis, within, contrasts.within) ||
        !enter_measures(analysis, within, contrasts.measures)) {
        return std::nullopt;
    }
    if (!transformed_variables_fit(design, contrasts)) {
        refuse(" CANNOT EVALUATE THIS CONTRAST ");
        return std::nullopt;
    }
    show_within_summary(analysis, contrasts);
    return contrasts;
}

void print_cancellation() {
    out_skip_lines();
    out_print_line(" THIS CONTRAST WAS CANCELLED BY USER; NO ANALYSES WERE PERFORMED ");
    out_skip_lines();
}

}  // namespace

void mnv_run_planned_comparisons(const Analysis& analysis) {
    const HelpPage help(HELP_PLANNED_COMPARISONS);
    const std::optional<PlannedContrasts> contrasts = ask_contrasts(analysis);
    if (!contrasts) return print_cancellation();

    const Outcome<TestMatrices> test = test_planned_comparison(analysis.table, *contrasts);
    if (succeeded(test)) show_test(analysis, *test, {.kind = TestKind::planned_comparison});
}

}  // namespace zem::anova
