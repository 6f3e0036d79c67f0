/*
 * Runs the survival analysis chosen in the settings as a loop of set-up, printed specification,
 * data pass and results. The four loops share one Settings object, which the set-up screens edit
 * in place, so each round starts from the entries of the one before. A data pass that gives
 * nothing has already shown why, and control simply goes back to the set-up. Any end of the set-up
 * other than acceptance leaves the loop.
 */
#include "modules/survival/analysis.hpp"

#include "framework/console/keys/hot_keys.hpp"
#include "modules/survival/data/samples.hpp"
#include "modules/survival/help_pages.hpp"
#include "modules/survival/life_table/results/life_table_results.hpp"
#include "modules/survival/life_table/setup/life_table_setup.hpp"
#include "modules/survival/results/product_limit_results.hpp"
#include "modules/survival/results/several_group_results.hpp"
#include "modules/survival/results/specification_block.hpp"
#include "modules/survival/results/two_sample_results.hpp"
#include "modules/survival/setup/group_setup.hpp"
#include "modules/survival/setup/product_limit_setup.hpp"

namespace zem::survival {
namespace {

void run_life_tables(Settings& settings) {
    // Named so that it lasts until the function returns; an unnamed object would be destroyed at
    // the end of this line.
    const HelpPage help(LIFE_TABLE_HELP);
    while (sur_edit_life_table_setup(settings.times, settings.life_table) == MenuEnd::accepted) {
        // Comes before the computation, so the specification is printed even when the data are
        // then refused, and with the interval rule as entered.
        sur_print_spec_block(settings);
        // May switch settings.life_table from an interval width to a number of intervals; the
        // results below and the next set-up then get the changed rule.
        if (const auto result = sur_run_life_table(settings.times, settings.life_table)) {
            sur_show_life_table_results(*result, settings.times, settings.life_table,
                                        {.help_page = LIFE_TABLE_RESULTS_HELP});
        }
    }
}

void run_product_limit(Settings& settings) {
    const HelpPage help(PRODUCT_LIMIT_HELP);
    while (sur_edit_product_limit_setup(settings.times) == MenuEnd::accepted) {
        sur_print_spec_block(settings);
        if (const auto sample = sur_read_product_limit_data(settings)) {
            sur_show_product_limit_results(*sample, settings.times);
        }
    }
}

void run_two_samples(Settings& settings) {
    const HelpPage help(TWO_SAMPLES_HELP);
    while (sur_edit_group_setup(settings) == MenuEnd::accepted) {
        sur_print_spec_block(settings);
        if (const auto sample = sur_read_two_samples(settings)) {
            // The grouping is derived again in each round because the set-up may have changed it;
            // it has to match the one that the sample was read with.
            sur_two_sample_results(*sample, settings.times, grouping_of(settings));
        }
    }
}

// Uses the same set-up call as two samples. The codes differ because grouping_of() goes by
// settings.analysis.
void run_several_groups(Settings& settings) {
    const HelpPage help(SEVERAL_GROUPS_HELP);
    while (sur_edit_group_setup(settings) == MenuEnd::accepted) {
        sur_print_spec_block(settings);
        if (const auto sample = sur_read_several_groups(settings)) {
            sur_several_group_results(*sample, settings.times, grouping_of(settings));
        }
    }
}

}  // namespace

void run_analysis(Settings& settings) {
    // All the cases return nothing; a value outside the enumeration would fall through and run no
    // analysis.
    switch (settings.analysis) {
        case Analysis::life_tables:
            return run_life_tables(settings);
        case Analysis::product_limit:
            return run_product_limit(settings);
        case Analysis::two_samples:
            return run_two_samples(settings);
        case Analysis::several_groups:
            return run_several_groups(settings);
    }
}

}  // namespace zem::survival
