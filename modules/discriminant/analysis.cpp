/*
 * Takes one analysis from its definition through the data to the stepwise runs. The size of the
 * design is checked before any case is read, and the group statistics are then shared by the
 * descriptives and all runs.
 */
#include "modules/discriminant/analysis.hpp"

#include <optional>

#include "framework/data/menus/menu.hpp"
#include "modules/discriminant/data/data_pass.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/results/descriptive_menu.hpp"
#include "modules/discriminant/results/labels.hpp"
#include "modules/discriminant/results/specification_block.hpp"
#include "modules/discriminant/results/stepwise_run.hpp"
#include "modules/discriminant/setup/options.hpp"
#include "modules/discriminant/stats/group_statistics.hpp"
#include "modules/discriminant/stats/work_space.hpp"

namespace zem::discriminant {

void dsc_run_analysis(Settings& settings) {
    const DiscrimSpec& spec = settings.spec;
    dsc_show_data_specs(spec);
    if (!analysis_fits(spec.design()))
        return refuse("Design is too large; try braking it down... ");
    const std::optional<GroupStatistics> data = dsc_read_data(spec);
    if (!data) return;

    // Reset once for new data and not inside the loop, so this function does not undo the user's
    // choices between runs on the same data.
    settings.options.run.left_out.clear();
    settings.choices.priors.follow_groups(data->groups());
    const Labels labels = labels_of(spec);
    const auto review = [&] { dsc_show_descriptives(spec, labels, *data); };
    // The options panel can call review while it is open; accepting it starts a run and then
    // brings it back.
    while (dsc_edit_options(settings.options, labels.variables, review) == MenuEnd::accepted) {
        dsc_run_stepwise(settings, labels, *data);
    }
}

}  // namespace zem::discriminant
