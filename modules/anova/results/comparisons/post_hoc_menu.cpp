/*
 * Runs the menu of post-hoc comparisons for one effect. The entry function refuses effects with
 * too many means, computes the means once, and gives them to a PostHocMenu that keeps references
 * to them until the menu ends. Choosing a method asks for a dependent variable, builds a
 * PostHocProblem from the stored means and the overall test, and shows the table of probabilities.
 * The multiple range methods go on to tables of critical ranges, repeated for new p-levels until
 * Esc.
 */
#include "modules/anova/results/comparisons/post_hoc_menu.hpp"

#include <optional>
#include <string>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/dialog/number_field.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/data/menus/menu.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/choice_windows.hpp"
#include "modules/anova/results/comparisons/post_hoc_tables.hpp"
#include "modules/anova/results/design_line.hpp"
#include "modules/anova/results/effects/means_tables.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/design/level_combinations.hpp"
#include "modules/anova/stats/inference/univariate.hpp"
#include "platform/code_page.hpp"

namespace zem::anova {
namespace {

// The frame covers rows 6 to 18. The seven items start on row 10 and end on row 16, so one more
// item would fill the last free row above the border.
constexpr Rect FRAME{.row = 6, .column = 3, .width = 73, .height = 13};
constexpr int LAST_ROW = FRAME.row + FRAME.height - 1;

/// Under the table of ranges. Empty after Esc.
std::optional<double> ask_range_alpha(double offered) {
    constexpr int MESSAGE_ROW = 23;
    constexpr int PROMPT_ROW = 24;
    con_clear_to_bottom(MESSAGE_ROW);
    con_put_text(PROMPT_ROW, 2, U"Enter p-level (.01 ≤ p ≤ .10), or <esc>; p = "_cp);
    // The column is read from the cursor, so the prompt must be written first; the field then
    // follows the prompt even if its text changes.
    const SetupField field{.row = PROMPT_ROW,
                           .column = con_get_position().column,
                           .width = 6,
                           .message_at = {PROMPT_ROW, 60},
                           .decimals = 3};
    for (;;) {
        const std::optional<double> alpha = con_edit_setup_field(field, offered);
        // Esc is tested first, since it leaves no number to compare. Both limits are themselves
        // accepted.
        if (!alpha || (*alpha >= LOWEST_RANGE_ALPHA && *alpha <= HIGHEST_RANGE_ALPHA)) return alpha;
        // A rejected entry is not kept: the loop opens the field on the offered value again, with
        // the message above the prompt.
        con_beep();
        con_put_text(MESSAGE_ROW, 2, U" .01 ≤ p ≤ .10 "_cp, Colour::message);
    }
}

void mnv_show_critical_ranges(const PostHocProblem& problem, PostHocMethod method) {
    // The first table is shown at the default level without asking. Each level accepted afterwards
    // is used for the next table and then offered in the next question; Esc leaves no value and
    // ends the loop.
    for (std::optional alpha = DEFAULT_RANGE_ALPHA; alpha; alpha = ask_range_alpha(*alpha)) {
        out_show_results_sheet(critical_range_table(problem, method, *alpha));
    }
}

// Gives the index of the variable in measure_names, which post_hoc_problem takes as its measure,
// or no value if nothing is picked.
std::optional<int> mnv_select_dependent_variable(const Analysis& analysis) {
    return pick_item("SELECT DEPENDENT VARIABLE", measure_names(analysis));
}

// Holds references and owns nothing, so the analysis, effect, test and means must outlive it. The
// entry function meets this by running it as a temporary while its own means are still in scope.
class PostHocMenu {
public:
    PostHocMenu(const Analysis& analysis, const Effect& effect, const TestMatrices& test,
                const MeansTable& means)
        : analysis_(analysis), effect_(effect), test_(test), means_(means) {}

    void run() const {
        MenuState state;
        dat_run_menu({.menu = [&] { return menu(); }, .draw = [&] { draw(); }}, state);
    }

private:
    Menu menu() const {
        using enum PostHocMethod;
        // The text is copied into the item, and the method is captured by value because the
        // parameter is gone once the item is returned.
        const auto item = [&](std::string_view text, PostHocMethod method) {
            return MenuItem{std::string(text), [this, method] { compare(method); }};
        };
        return {.row = FRAME.row + 4,
                .column = FRAME.column + 3,
                .items = {
                    item("l - LSD test or planned comparison", lsd),
                    item("n - Newman-Keuls test & critical ranges", newman_keuls),
                    item("d - Duncan's multiple range test & critical ranges", duncan),
                    item(U"s - Scheffé test"_cp, scheffe),
                    item("t - Tukey honest significant difference (HSD) test", tukey),
                    item("u - Tukey HSD for Unequal sample sizes (Spjotvoll & Stoline test)",
                         tukey_unequal_n),
                    {"m - Means", [this] { show_means(); }},
                }};
    }

    void draw() const {
        mnv_show_design_line(analysis_.design());
        con_put_text(FRAME.row - 2, 1, mnv_write_effect_name(analysis_.design(), effect_));
        con_draw_frame(FRAME, FrameStyle::single_line);
        con_draw_hline(U"├─┤"_cp, FRAME.row + 2, FRAME.column, FRAME.width);
        con_put_text(FRAME.row + 1, FRAME.column + 3, "Post-Hoc Comparison of Means",
                     Colour::highlight);
        con_put_text(LAST_ROW, FRAME.column + 42, " Select option;  <esc>-prev. ");
        con_put_text(LAST_ROW + 2, FRAME.column,
                     " NOTE: Comparisons are based on error term for overall effect. ");
    }

    // Asks for the variable on each choice, so one method can be repeated for several variables
    // without leaving the menu.
    void compare(PostHocMethod method) const {
        const std::optional<int> measure = mnv_select_dependent_variable(analysis_);
        if (!measure) return;
        const PostHocProblem problem =
            post_hoc_problem(analysis_, effect_, test_, means_, *measure);
        // The comparisons are scaled by the error mean square, so a zero or negative one is
        // refused before any table is computed.
        if (problem.error.mean_square <= 0) return refuse(" No error term for this test. ");

        con_show_wait_text(LAST_ROW, FRAME.column + 2, " Computing ... ");
        out_show_results_sheet(probability_table(problem, method));
        // The ranges come second, under the same problem, so the user sees the probabilities
        // before being asked for a p-level.
        if (is_multiple_range_test(method)) mnv_show_critical_ranges(problem, method);
    }

    /// The adjusted means are the ones compared, so they are shown whatever the output option says.
    void show_means() const {
        // A copy of the settings is changed, so the output option of the analysis itself stays as
        // the user set it.
        ResultsSettings settings = analysis_.settings;
        settings.options.adjusted_means = true;
        const Analysis adjusting{analysis_.selection, analysis_.table, settings};
        mnv_show_means(adjusting, effect_, "");
        show_adjusted_means(adjusting, effect_, "");
    }

    const Analysis& analysis_;
    const Effect& effect_;
    const TestMatrices& test_;
    const MeansTable& means_;
};

}  // namespace

void mnv_run_post_hoc_tests(const Analysis& analysis, const Effect& effect,
                            const TestMatrices& test) {
    const Design& design = analysis.design();
    // The number of means is the product of the levels: an effect of 3 by 4 levels has 12. It is
    // checked before any means are computed, and a count equal to the maximum is still accepted.
    if (combination_count(design.levels_of(effect.factors)) > MAX_POST_HOC_MEANS) {
        return refuse(" TOO MANY MARGINAL MEANS; ");
    }
    // With covariates in the design, the means adjusted for them are compared instead of the
    // observed ones.
    const Outcome<EffectMeans> means = design.covariate_count > 0
                                           ? adjusted_effect_means(analysis.table, effect)
                                           : effect_means(analysis.table, effect);
    if (!succeeded(means)) return;
    const HelpPage help(HELP_POST_HOC);
    PostHocMenu(analysis, effect, test, means->groups).run();
}

}  // namespace zem::anova
