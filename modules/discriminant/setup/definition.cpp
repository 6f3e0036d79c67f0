/*
 * Lets the user define an analysis by its variables, the codes of its groups and its treatment of
 * missing data. The menu actions write straight into the caller's specification, and the screen,
 * the hint and the readiness test are worked out from it each time they are asked for. The choices
 * build on each other: variables need a data file, and codes need a grouping variable as well. A
 * menu state shared with the actions lets one of them call up the next.
 */
#include "modules/discriminant/setup/definition.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/files/data_file.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "modules/common/dialogs/group_codes.hpp"
#include "modules/common/dialogs/two_lists.hpp"
#include "modules/discriminant/help_pages.hpp"
#include "modules/discriminant/panels.hpp"

namespace zem::discriminant {
namespace {

constexpr int MAX_INDEPENDENT_VARIABLES = 92;
constexpr int MAX_GROUPS = 50;

constexpr int ITEM_COLUMN = 6;
constexpr int VARIABLES_ROW = 5;
constexpr int CODES_ROW = 13;
constexpr int MISSING_DATA_ROW = 15;
constexpr int HINT_ROW = 18;

// Asks for the same things as next_thing_to_do, which offers to execute exactly when this is true.
// A new requirement belongs in both.
bool is_complete(const DiscrimSpec& spec) {
    return dat_has_data_file() && spec.has_variables() && !spec.codes.empty();
}

// Names the first gap in the order in which the user has to fill them; with variables chosen but
// no codes, it asks for the codes.
std::string_view next_thing_to_do(const DiscrimSpec& spec) {
    if (!dat_has_data_file()) return " Select data file ";
    if (!spec.has_variables()) return " Select variables ";
    return spec.codes.empty() ? " Select codes (c) " : " <cr> - execute ";
}

/// The names on at most `rows` rows; dots stand for those without room.
void draw_names(int row, int rows, std::span<const int> variables) {
    constexpr int FIRST_COLUMN = 24;
    constexpr int PER_ROW = 6;
    // Names are looked up in the data file, so without one the variable numbers cannot be shown.
    if (variables.empty() || !dat_has_data_file()) {
        return con_put_text(row, FIRST_COLUMN, "NONE", Colour::value);
    }
    const int count = static_cast<int>(variables.size());
    const int room = rows * PER_ROW;
    for (int i = 0; i < std::min(count, room); ++i) {
        // The dots take the last place, and only when there are too many names. Five rows hold 30:
        // with 30 variables all are named, with 31 the first 29 are, followed by dots.
        const bool dots = count > room && i == room - 1;
        con_put_text(row + i / PER_ROW, FIRST_COLUMN + i % PER_ROW * (SHORT_NAME_LENGTH + 1),
                     dots ? "..." : trim(dat_variable(variables[i]).name), Colour::value);
    }
}

void draw_definition(const DiscrimSpec& spec) {
    constexpr int VALUE_COLUMN = 40;
    con_clear_screen();
    con_draw_module_banner(1, 22, FrameStyle::double_line);
    con_draw_arrow_marks(VARIABLES_ROW, 1);

    // The single grouping variable goes into a list so that draw_names can serve both kinds, an
    // empty list showing as NONE.
    std::vector<int> grouping;
    if (spec.grouping_variable) grouping.push_back(*spec.grouping_variable);
    con_put_text(VARIABLES_ROW + 1, 13, "grouping:");
    draw_names(VARIABLES_ROW + 1, 1, grouping);
    con_put_text(VARIABLES_ROW + 2, 10, "independent:");
    draw_names(VARIABLES_ROW + 2, 5, spec.variables);

    con_put_text(CODES_ROW, VALUE_COLUMN, spec.codes.empty() ? "Not selected" : "Selected",
                 Colour::value);
    const bool casewise = spec.missing_data == MissingData::casewise_deletion;
    con_put_text(MISSING_DATA_ROW, VALUE_COLUMN,
                 casewise ? "casewise deleted" : "substituted by means", Colour::value);
    con_put_text(HINT_ROW, ITEM_COLUMN - 1, next_thing_to_do(spec), Colour::prompt);
}

// Gives the message itself, so a caller only has to return when this is false.
bool check_data_file() {
    if (!dat_has_data_file()) refuse(" First select data file.");
    return dat_has_data_file();
}

void dsc_select_variables(DiscrimSpec& spec, MenuState& state) {
    if (!check_data_file()) return;
    const std::optional<TwoLists> lists = srg_select_two_lists(
        {{{.title = "GROUPING VARIABLE:", .maximum_count = 1},
          {.title = "INDEPENDENT VARIABLES:", .maximum_count = MAX_INDEPENDENT_VARIABLES}}},
        spec.list_texts);
    // Leaving the dialog without lists clears the earlier selection instead of keeping it, so the
    // definition is incomplete again.
    if (!lists) {
        spec.grouping_variable.reset();
        spec.variables.clear();
        return;
    }
    const auto& [grouping, independent] = *lists;
    spec.grouping_variable = grouping.front();
    spec.variables = independent;
    // Calls up the codes item next, so choosing variables leads on to choosing the codes of their
    // groups.
    state.next_hot_key = 'c';
}

void dsc_select_group_codes(DiscrimSpec& spec) {
    if (!spec.grouping_variable) return refuse(" First select grouping variables.");
    if (!check_data_file()) return;
    // The dialog works on a list of variables and returns a list of codes for each. The one
    // grouping variable is passed as a span of length one over the value inside the optional, and
    // only the first list is read back.
    const auto codes = sur_edit_group_codes({.variables = std::span(&*spec.grouping_variable, 1),
                                             .most_groups = MAX_GROUPS,
                                             .window_hint = false},
                                            spec.code_texts);
    // Without a result the codes are emptied, which makes the definition incomplete.
    spec.codes = codes ? codes->front() : std::vector<int>{};
}

void toggle_missing_data(DiscrimSpec& spec) {
    spec.missing_data = spec.missing_data == MissingData::casewise_deletion
                            ? MissingData::substitution_by_means
                            : MissingData::casewise_deletion;
}

// Items stand two rows apart from row 5. The three empty ones take rows 7, 9 and 11, beside the
// names of the independent variables, and so put the codes on row 13 and missing data on row 15,
// where draw_definition writes their values. Adding or dropping an entry would part them.
Menu definition_menu(DiscrimSpec& spec, MenuState& state) {
    return {.row = VARIABLES_ROW,
            .column = ITEM_COLUMN,
            .row_step = 2,
            .items = {{"v - Variables", [&] { dsc_select_variables(spec, state); }},
                      {},
                      {},
                      {},
                      {"c - Codes for grouping variable:", [&] { dsc_select_group_codes(spec); }},
                      {"m - Missing data:", [&] { toggle_missing_data(spec); }}}};
}

}  // namespace

MenuEnd dsc_define_analysis(DiscrimSpec& spec) {
    const HelpPage help(HELP_DEFINITION);
    MenuState state;
    // The interception is for Enter without a data file, when the check also gives its message.
    // For other keys the check is not run, so they bring up no message.
    const MenuScreen screen{
        .menu = [&] { return definition_menu(spec, state); },
        .draw = [&] { draw_definition(spec); },
        .ready = [&] { return is_complete(spec); },
        .intercept = [](Key key) { return key == Key::enter && !check_data_file(); }};
    // Forgetting the variables resets the whole specification, with its codes, missing data choice
    // and dialog texts.
    return dat_run_module_menu(
        {.screen = screen, .panel_row = 20, .forget_variables = [&] { spec = {}; }}, state);
}

}  // namespace zem::discriminant
