/*
 * Runs one analysis from the stated settings: it rechecks the data file, builds the design, reads
 * the cases into cells and opens the results menu. Each step needs the result of the one before,
 * and an empty result ends the run and returns to the caller.
 */
#include "modules/anova/analysis_driver.hpp"

#include <optional>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/session/module.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "modules/anova/data/cell_reader.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/results_menu.hpp"
#include "modules/anova/results/variable_listing.hpp"
#include "modules/anova/setup/covariates.hpp"
#include "modules/anova/stats/design/space_checks.hpp"

namespace zem::anova {
namespace {

// Works on a copy of the design, so the counts and the chosen covariate kind do not get back into
// the settings. The counts are filled in from the selection first, because the question about
// covariates is decided on them.
std::optional<Design> checked_design(const DesignSettings& settings) {
    AnovaDesign stated = settings.design;
    stated.dependent_count = static_cast<int>(settings.selection.dependents.size());
    stated.covariate_count = static_cast<int>(settings.selection.covariates.size());
    if (covariates_may_change(stated)) {
        const std::optional<CovariateKind> kind = mnv_ask_covariate_kind();
        if (!kind) return std::nullopt;
        stated.covariate_kind = *kind;
    }
    const Outcome<Design> design = mnv_build_design(stated, dat_current_file().case_count());
    if (!succeeded(design)) return std::nullopt;
    if (design_fits(*design)) return *design;
    refuse(Refusal::design_too_large);
    return std::nullopt;
}

std::optional<CellTable> read_cells(const AnovaSelection& selection, const Design& design) {
    con_clear_screen();
    con_put_text(2, 62, con_module().tag);
    const Window computing = con_show_computing_box(9, 31);
    auto read = mnv_read_cell_data(selection, design);
    if (auto* table = std::get_if<CellTable>(&read)) return std::move(*table);

    const auto& failure = std::get<PassFailure>(read);
    // A broken pass only shows its text as activity; an invalid cell or a code that was not found
    // goes through refuse.
    if (failure.kind == PassFailure::Kind::broken) {
        show_activity(25, 40, failure_message(failure));
    } else {
        refuse(failure_message(failure));
    }
    return std::nullopt;
}

}  // namespace

void mnv_run_analysis(Settings& settings) {
    if (!dat_recheck_data_file()) return;
    const DesignSettings& stated = settings.stated;
    show_activity(15, 6, " Computing ...    ");
    mnv_show_variable_list(stated);
    const std::optional<Design> design = checked_design(stated);
    if (!design) return;
    const std::optional<CellTable> table = read_cells(stated.selection, *design);
    if (!table) return;
    // Can only be asked after the pass, when the table holds the data, and must come before any
    // results are offered.
    if (!table->squares_in_range()) return refuse(Refusal::values_out_of_range);
    mnv_run_results_menu({stated.selection, *table, settings.results});
}

}  // namespace zem::anova
