/*
 * Alternates between the analysis menu and the chosen analysis until the menu ends in some way
 * other than acceptance.
 */
#include "framework/console/session/module.hpp"
#include "modules/survival/analysis.hpp"
#include "modules/survival/setup/analysis_menu.hpp"

namespace zem::survival {
namespace {

constexpr ModuleInfo MODULE{
    .number = 19,
    .title = "ZEM/3: SURVIVAL ANALYSIS (PART 1)",
    .tag = " [zem/3: survival anal.]",
    .words = {"ZEM/3:", "SURVIVAL", "ANALYSIS"},
};

void sur_main() {
    // Declared outside the loop, so that the same settings pass through each round.
    Settings settings;
    while (sur_analysis_menu(settings) == MenuEnd::accepted) {
        run_analysis(settings);
    }
}

}  // namespace
}  // namespace zem::survival

int main() {
    return zem::con_run_module(zem::survival::MODULE, zem::survival::sur_main);
}
