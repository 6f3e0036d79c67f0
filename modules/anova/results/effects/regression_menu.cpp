/*
 * Runs a menu on the regression of dependent variables on covariates, offering the overall test or
 * a table of weights for one variable. The caller supplies a finished fit, and both choices read
 * from it without fitting again. `run_within_cells_regression` is the entry that makes the fit
 * itself, from the analysis table, and then opens the same menu.
 */
#include "modules/anova/results/effects/regression_menu.hpp"

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/window.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/menus/menu.hpp"
#include "framework/output/sheet/results_sheet.hpp"
#include "modules/anova/help_pages.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/choice_windows.hpp"
#include "modules/anova/results/design_description.hpp"
#include "modules/anova/results/effects/show_test.hpp"
#include "modules/anova/results/effects/test_line.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/anova/stats/inference/regression.hpp"
#include "modules/common/results/p_level_column.hpp"

namespace zem::anova {
namespace {

// Formats to a fixed width and trims, so that figures can stand inside running titles.
std::string figure(std::optional<double> value) {
    return std::string(trim(con_format_real_auto(value, {.width = 9})));
}

/// Changing covariates under several within contrasts enter once for each.
std::string regressor_name(const Analysis& analysis, const CovariateFit& fit, int covariate) {
    // Two changing covariates under two contrasts make four regressors. Four differs from the two
    // per occasion, so they get combination names; when the counts agree, each regressor is a
    // covariate under its own name.
    return fit.covariates() == analysis.design().covariates_per_occasion()
               ? covariate_name(analysis, covariate)
               : combination_name(covariate);
}

ResultsSheetCall weights_table(const Analysis& analysis, const CovariateFit& fit, int dependent,
                               const std::string& name) {
    const RegressionEquation equation = regression_equation(fit, dependent);
    const FTest& test = equation.test;
    // The error degrees of freedom belong to both the F in the title and the t of each weight, so
    // one text serves both.
    const std::string error_df = std::to_string(test.error.df);
    ResultsSheetCall sheet{
        .titles = {"Regression Results, Dependent Variable: " + name,
                   "Multiple R: " + figure(equation.multiple_r) +
                       "  R-Square: " + figure(equation.r_square),
                   "F(" + std::to_string(test.effect.df) + "," + error_df +
                       ") = " + figure(test.f) + " p = " +
                       std::string(trim(con_format_p_level(
                           test.p, {.width = 9, .decimals = con_auto_decimals(test.p)})))},
        .label_heading = {"", "", "Variable"},
        .columns = {{"", "B-weight"},
                    {"Standard", "Error   "},
                    {"", "Beta    "},
                    {"", "t(" + error_df + ")"},
                    p_level_column("", "p-level ")}};
    // Rows follow the order of the fit's covariates, which is also the order of
    // `equation.weights`. The five values must match the columns above: B, standard error, beta, t
    // and p.
    for (int c = 0; c < fit.covariates(); ++c) {
        const RegressionWeight& w = equation.weights[c];
        sheet.rows.push_back(
            {regressor_name(analysis, fit, c), {w.b, w.standard_error, w.beta, w.t, w.p}});
    }
    return sheet;
}

// Repaints everything from a cleared screen, the design first and then the menu's frame. The frame
// covers rows 12 to 17, so the Esc hint sits on its lower border and rows 15 and 16 stay free for
// the items.
void draw(const Analysis& analysis) {
    con_clear_screen();
    mnv_show_design_summary(analysis);
    con_draw_frame({12, 18, 45, 6}, FrameStyle::single_line);
    con_put_text(13, 22, "Regression Results (Covariates)");
    con_put_text(17, 47, " <esc>-prev. ", Colour::prompt);
}

}  // namespace

void mnv_show_covariate_regression(const Analysis& analysis, const CovariateFit& fit,
                                   std::span<const std::string> names,
                                   const std::string& error_name) {
    const HelpPage help(HELP_MEANS);
    const auto show_summary = [&] {
        show_test(analysis, regression_test(fit), {TestKind::regression, "Covariates", error_name});
    };
    const auto show_weights = [&] {
        // The index picked serves both as the dependent variable in the fit and as the place in
        // `names`, so the names must be in the order of the fit's variables. Leaving the list
        // without a choice returns to the menu.
        if (const auto dependent = pick_item("SELECT DEPENDENT VARIABLE", names)) {
            out_show_results_sheet(weights_table(analysis, fit, *dependent, names[*dependent]));
        }
    };
    const auto menu = [&] {
        return Menu{.row = 15,
                    .column = 22,
                    .items = {{"s - Summary of results for covariates", show_summary},
                              {"b - B - weights and beta weights", show_weights}}};
    };
    // Declared outside the call and handed in by reference; it belongs to this one visit, so each
    // new visit starts from a fresh state.
    MenuState state;
    dat_run_menu({.menu = menu, .draw = [&] { draw(analysis); }}, state);
}

void run_within_cells_regression(const Analysis& analysis) {
    const Outcome<CovariateFit> fit = within_cells_regression(analysis.table);
    // Without a fit the menu never opens.
    if (!succeeded(fit)) return;
    // The error name is asked for with no effect given, since this fit is not tied to one.
    mnv_show_covariate_regression(analysis, *fit, measure_names(analysis),
                                  mnv_write_error_name(analysis.design(), std::nullopt));
}

}  // namespace zem::anova
