/*
 * Starts the module and repeats its main cycle: specify a table, recheck the data file, print the
 * specification, count the table and analyse it. The cycle ends when the table menu is left
 * without being accepted.
 */
#include "framework/console/session/module.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "modules/loglinear/data/tabulation.hpp"
#include "modules/loglinear/results/analysis_menu.hpp"
#include "modules/loglinear/results/specification.hpp"
#include "modules/loglinear/setup/table_menu.hpp"

namespace zem::loglinear {
namespace {

constexpr ModuleInfo MODULE{.number = 18,
                            .title = "ZEM/3: LOG-LINEAR ANALYSIS",
                            .tag = " [zem/3: log-linear]",
                            .words = {"ZEM/3:", "LOG-LIN.", "ANALYSIS"}};

void llm_main() {
    // Declared outside the loop, so the specification, formula and fit settings carry over to the
    // next table.
    LoglinSettings settings;
    while (llm_specify_table(settings.spec) == MenuEnd::accepted) {
        // A failed recheck leads back to the table menu before anything is printed.
        if (!dat_recheck_data_file()) continue;
        llm_print_specification(settings.spec);
        if (std::optional<LoglinTable> table = llm_tabulate_table(settings.spec)) {
            llm_run_analysis_menu(*table, settings);
        }
    }
}

}  // namespace
}  // namespace zem::loglinear

int main() {
    return zem::con_run_module(zem::loglinear::MODULE, zem::loglinear::llm_main);
}
