/*
 * Prompts for the data file variables to be saved beside a set of results, once the data file has
 * passed a recheck. The limit on the list depends on both the file's variable count and the given
 * number of results.
 */
#include "modules/discriminant/setup/kept_variables.hpp"

#include <string>

#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "modules/common/dialogs/notices.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/stats/work_space.hpp"

namespace zem::discriminant {

std::optional<std::vector<int>> ask_kept_variables(std::string_view results, int count) {
    if (!recheck_data_file()) return std::nullopt;
    const std::string prompt =
        "Enter variables to be saved with " + std::string(results) + " ; or press <cr>";
    const VariableListRequest request{
        .prompt = prompt,
        .maximum_count = max_kept_variables(dat_current_file().variable_count(), count),
        .may_be_empty = true};
    std::optional<std::vector<int>> kept;
    // Asks again until `dsc_sort_unique_list` accepts the list. Esc ends the loop with no value,
    // which differs from an empty list.
    do {
        kept = dat_enter_variable_list(request);
    } while (kept && !dsc_sort_unique_list(*kept));
    return kept;
}

}  // namespace zem::discriminant
