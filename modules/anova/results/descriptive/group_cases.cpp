/*
 * Lets the user pick a variable or a group, and reads the cases of the data pass a second time for
 * results that the stored cell moments cannot give. A group without a cell number stands for the
 * whole design, and the functions here and collect_cases rely on that convention. Counts come from
 * the table, so sizes can be checked and limits announced before the file is read.
 */
#include "modules/anova/results/descriptive/group_cases.hpp"

#include "framework/console/keys/break_check.hpp"
#include "framework/output/listing/listing.hpp"
#include "modules/anova/messages.hpp"
#include "modules/anova/results/choice_windows.hpp"
#include "modules/anova/results/names.hpp"
#include "modules/common/dialogs/notices.hpp"

namespace zem::anova {

std::optional<Group> mnv_select_group(const Analysis& analysis, GroupList list) {
    const int cells = analysis.design().groups();
    std::vector<Group> groups;
    // Left without a cell, which is what marks it as the whole design. With a single cell it would
    // only repeat that cell.
    if (list == GroupList::cells_and_all && cells > 1) groups.push_back({.name = "All Groups"});
    for (int cell = 0; cell < cells; ++cell) {
        groups.push_back({cell, group_name(analysis, cell)});
    }
    std::vector<std::string> items;
    for (const Group& group : groups) {
        items.push_back(group.name + " (N=" + std::to_string(case_count(analysis, group)) + ")");
    }

    const std::optional<int> picked = pick_item(" SELECT GROUP ", items);
    if (!picked) return std::nullopt;
    // Callers may count on at least one case in the group they get, but on no more than that.
    if (case_count(analysis, groups[*picked]) > 0) return groups[*picked];
    refuse(" INVALID GROUP WAS SELECTED ");
    return std::nullopt;
}

std::optional<int> select_variable(const Analysis& analysis, std::string_view title) {
    return pick_item(title, variable_names(analysis));
}

std::int64_t case_count(const Analysis& analysis, const Group& group) {
    return group.cell ? analysis.table.cell(*group.cell).count() : analysis.table.cases();
}

bool read_cases_again(const Analysis& analysis, const std::function<bool(const CellCase&)>& visit) {
    // The file of the data pass is still open. Whatever has its name by now may hold other cases.
    const PassEnd end = reread_cell_cases(analysis.selection, analysis.design(), visit);
    // Stopping early is no failure: collect_cases ends the pass by returning false once it has
    // enough cases.
    if (end != PassEnd::broken) return true;
    // After the user's own break no message is needed; only a failure of the file is reported.
    if (!con_user_stop_flag()) refuse(" CAN NO LONGER ACCESS DATA FILE ");
    return false;
}

std::string group_title(const Analysis& analysis, const Group& group, std::int64_t most) {
    if (case_count(analysis, group) <= most) return group.name;
    return group.name + " (first " + std::to_string(most) + ")";
}

void note_cases_left_out(const Analysis& analysis, const Group& group) {
    if (case_count(analysis, group) <= MAX_DESCRIBED_CASES) return;
    const std::string note =
        " ONLY THE FIRST " + std::to_string(MAX_DESCRIBED_CASES) + " WILL BE INCLUDED ";
    // The listing gets the note too, so that printed results also tell that they rest on part of
    // the cases.
    out_print_line(note);
    mnv_show_message_wait(note);
}

}  // namespace zem::anova
