/*
 * Starts the survival analysis module and alternates between its menu and the analysis chosen
 * there until the menu ends without a choice.
 */
#include "framework/console/session/module.hpp"
#include "modules/survival_regression/analysis.hpp"
#include "modules/survival_regression/setup/analysis_menu.hpp"

namespace zem::regression {
namespace {

constexpr ModuleInfo MODULE{
    .number = 20,
    .title = "ZEM/3: SURVIVAL ANALYSIS (PART 2)",
    .tag = " [zem/3: survival anal.]",
    .words = {"ZEM/3:", "SURVIVAL", "ANALYSIS"},
};

void srg_main() {
    // Lives outside the loop, so the menu comes back with the settings as the last analysis left
    // them.
    Settings settings;
    while (srg_analysis_menu(settings) == MenuEnd::accepted) {
        run_analysis(settings);
    }
}

}  // namespace
}  // namespace zem::regression

int main() {
    return zem::con_run_module(zem::regression::MODULE, zem::regression::srg_main);
}
