/*
 * Runs the module as a loop in which main menu and analysis alternate until the menu ends with
 * anything but accepted. One Settings object serves all rounds, so changes made in one reach the
 * next.
 */
#include "framework/console/session/module.hpp"
#include "modules/anova/analysis_driver.hpp"
#include "modules/anova/setup/main_menu.hpp"

namespace zem::anova {
namespace {

constexpr ModuleInfo MODULE{.number = 16,
                            .title = "ZEM/3: GENERAL ANOVA/MANOVA",
                            .tag = "  [zem/3: manova]",
                            .words = {"ZEM/3:", "GENERAL", "MANOVA"}};

void mnv_run_module() {
    Settings settings;
    while (mnv_run_main_menu(settings) == MenuEnd::accepted) {
        mnv_run_analysis(settings);
    }
}

}  // namespace
}  // namespace zem::anova

int main() {
    return zem::con_run_module(zem::anova::MODULE, zem::anova::mnv_run_module);
}
