/*
 * Starts the discriminant module and alternates between defining an analysis and running it, until
 * the definition is left without being accepted.
 */
#include "framework/console/session/module.hpp"
#include "modules/discriminant/analysis.hpp"
#include "modules/discriminant/settings.hpp"
#include "modules/discriminant/setup/definition.hpp"

namespace zem::discriminant {
namespace {

constexpr ModuleInfo MODULE{.number = 17,
                            .title = "STEPWISE DISCRIMINANT FUNCTION ANALYSIS",
                            .tag = " [zem/3: discriminant]",
                            .words = {"ZEM/3:", "DISCRIM.", "ANALYSIS"}};

void dsc_main() {
    // Declared outside the loop, so the next definition starts from the settings of the last one.
    Settings settings;
    while (dsc_define_analysis(settings.spec) == MenuEnd::accepted) {
        dsc_run_analysis(settings);
    }
}

}  // namespace
}  // namespace zem::discriminant

int main() {
    return zem::con_run_module(zem::discriminant::MODULE, zem::discriminant::dsc_main);
}
