/*
 * Leads the user through either life tables or regressions, depending on the chosen analysis. Both
 * are loops around a setup screen that comes back after every run, successful or not, and end when
 * the screen is left without being accepted. The regression path has a second, inner loop for the
 * estimation options. One settings object is passed by reference through all the screens and runs.
 */
#include "modules/survival_regression/analysis.hpp"

#include "framework/console/keys/hot_keys.hpp"
#include "modules/survival/life_table/data/life_table_pass.hpp"
#include "modules/survival/life_table/results/life_table_results.hpp"
#include "modules/survival/life_table/setup/life_table_setup.hpp"
#include "modules/survival_regression/data/regression_run.hpp"
#include "modules/survival_regression/help_pages.hpp"
#include "modules/survival_regression/results/regression_results.hpp"
#include "modules/survival_regression/results/specification_block.hpp"
#include "modules/survival_regression/setup/model_screen.hpp"
#include "modules/survival_regression/setup/options_screen.hpp"

namespace zem::regression {
namespace {

constexpr survival::LifeTableForm LIFE_TABLE_FORM{
    .help_page = LIFE_TABLE_RESULTS_HELP, .extend_axis = false, .label_negative_starts = true};

void run_life_tables(Settings& settings) {
    const HelpPage help(LIFE_TABLE_HELP);
    while (survival::sur_edit_life_table_setup(settings.times, settings.life_table) ==
           MenuEnd::accepted) {
        // Printed before the computation, so the specification appears even when the run gives no
        // result.
        srg_print_specification(settings);
        if (const auto result = survival::sur_run_life_table(settings.times, settings.life_table)) {
            survival::sur_show_life_table_results(*result, settings.times, settings.life_table,
                                                  LIFE_TABLE_FORM);
        }
    }
}

/// Empty when the user is to return to the model screen.
std::optional<RegressionResult> estimate(Settings& settings) {
    // This object lasts until the function returns, so it is gone before `run_regressions` shows
    // the results.
    const HelpPage help(ESTIMATION_HELP);
    while (srg_edit_estimation_options(settings) == MenuEnd::accepted) {
        Outcome<RegressionResult> outcome = srg_run_regression(settings);
        // The result is moved out because `outcome` ends with this pass of the loop.
        if (auto* result = std::get_if<RegressionResult>(&outcome)) return std::move(*result);
        // Only when the likelihood could not be computed do the options come up again, so that
        // another start can be tried. Any other failure leaves the loop, and the empty result
        // takes the user back to the model screen.
        const bool other_start_may_help =
            std::get<Failure>(outcome).status == RegressionStatus::likelihood_not_computable;
        if (!other_start_may_help) break;
    }
    return std::nullopt;
}

void run_regressions(Settings& settings) {
    const HelpPage help(MODEL_HELP);
    while (srg_edit_regression_model(settings) == MenuEnd::accepted) {
        srg_print_specification(settings);
        // An empty result, from a failure or from leaving the options screen, shows nothing and
        // goes straight back to the model.
        if (const auto result = estimate(settings)) srg_show_regression_results(*result, settings);
    }
}

}  // namespace

void run_analysis(Settings& settings) {
    // Every analysis other than the life table is handled as a regression, including any value
    // added to the enumeration later.
    if (settings.analysis == Analysis::life_table) {
        run_life_tables(settings);
    } else {
        run_regressions(settings);
    }
}

}  // namespace zem::regression
