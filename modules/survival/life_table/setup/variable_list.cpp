/*
 * Repeats a full-screen question for variables until the caller's rule accepts how many were
 * given, or the user gives up.
 */
#include "modules/survival/life_table/setup/variable_list.hpp"

#include <algorithm>

#include "framework/console/dialog/messages.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/dialogs/variable_dialogs.hpp"
#include "modules/survival/life_table/settings.hpp"

namespace zem::survival {

std::optional<std::vector<int>> ask_variable_list(const VariableListRule& rule) {
    // A file with 4 variables lowers the maximum from 6 to 4.
    const int most = std::min<int>(DATE_VARIABLE_COUNT, dat_current_file().variable_count());
    for (;;) {
        con_clear_screen();
        auto list = dat_enter_variable_list({.prompt = rule.prompt, .maximum_count = most});
        // The test for an empty result must come first, as the rule needs a list to measure.
        if (!list || rule.admits_length(list->size())) return list;
        con_beep();
        con_show_error_line(rule.refusal);
    }
}

}  // namespace zem::survival
