/*
 * Runs the setup screen for both group comparisons. One class serves the two, with a flag that
 * selects the frame, the captions, the way codes are edited and what counts as complete. Edits go
 * straight into the caller's settings and are not undone on leaving. Choosing the grouping
 * variable leads on to its codes, and codes cannot be edited before there is a variable.
 */
#include "modules/survival/setup/group_setup.hpp"

#include <algorithm>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "modules/survival/life_table/setup/fields.hpp"
#include "modules/survival/life_table/setup/time_items.hpp"

namespace zem::survival {
namespace {

constexpr int LARGEST_OF_TWO_CODES = 1000;

// These rows follow from the list of items, which starts at row 5 and gives each entry a row,
// empty ones included. The group variable is the seventh entry, so it stands on row 11, with the
// codes on 12 and 13. Moving an item means changing the positions too.
constexpr Position VARIABLE_AT{11, 38};
constexpr std::array<Position, 2> CODE_AT{{{12, 34}, {13, 34}}};
constexpr Position CODE_LIST_AT{12, 29};

class GroupSetup final : public SetupScreen {
public:
    // The time items are given the same times that this class keeps as const, so the edits made
    // through them are seen by the checks here. The 'g' must stay the key letter of the group
    // variable's item.
    GroupSetup(TimeSettings& times, GroupSettings& groups, bool two_groups)
        : SetupScreen(two_groups ? TWO_SAMPLES_FRAME : SEVERAL_GROUPS_FRAME),
          times_(times),
          groups_(groups),
          two_groups_(two_groups),
          time_items_(*this, times,
                      {.variables_row = 5, .censoring_row = 7, .after_censoring = 'g'}) {}

private:
    // The codes have the key 'o' on both screens, since choose_variable moves there. The last
    // entry has no action: the second code is reached through the first, and for several groups
    // the entry is blank.
    std::vector<MenuItem> items() override {
        return {
            time_items_.variables_item(),
            {},
            time_items_.censoring_item(),
            time_items_.codes_item(),
            TimeItems::censored_code_caption(),
            {},
            {"g - variable with Group codes:", [this] { choose_variable(); }},
            {two_groups_ ? "o - cOde for first  group:" : "o - cOdes (for groups):",
             [this] { choose_codes(); }},
            {two_groups_ ? "    cOde for second group:" : ""},
        };
    }

    std::optional<std::string_view> still_missing() const override {
        if (!times_.has_times()) return " select VARIABLES (press v, e, g) ";
        // Two samples always have codes, as they start from the defaults, while the list for
        // several groups can be empty.
        const bool has_codes = two_groups_ || !groups_.several_codes.empty();
        if (times_.complete() && groups_.variable != 0 && has_codes) return std::nullopt;
        return two_groups_ ? " select VARIABLES (press e, g) "
                           : " select VARIABLES and CODES (press e, g, c) ";
    }

    void draw_values() const override {
        time_items_.draw_values();
        draw_variable_name(VARIABLE_AT, groups_.variable);
        if (two_groups_) {
            draw_code(CODE_AT[0], groups_.variable, groups_.two_codes[0]);
            draw_code(CODE_AT[1], groups_.variable, groups_.two_codes[1]);
        } else if (groups_.several_codes.empty()) {
            con_put_text(CODE_AT[0].row, CODE_AT[0].column, " NONE", Colour::value);
        } else {
            // Each code is written with width 5, directly after the one before. The longest list
            // of ten takes 50 columns, from 29 to 78.
            con_set_position(CODE_LIST_AT.row, CODE_LIST_AT.column);
            for (const int code : groups_.several_codes) {
                con_write_text(con_format_integer(code, 5), Colour::value);
            }
        }
    }

    void choose_variable() {
        // If the edit returns false, the codes are not asked for and stay as they are.
        if (!edit_variable(VARIABLE_AT, frame().objection_at(), groups_.variable)) return;
        move_to('o');
        choose_codes();
    }

    void choose_codes() {
        if (groups_.variable == 0) {
            leave_notice(" First select grouping variable (press g). ");
            con_beep();
        } else if (two_groups_) {
            edit_two_codes();
        } else {
            edit_several_codes();
        }
    }

    void edit_two_codes() {
        const auto edit = [&](std::size_t group) {
            return edit_code({.at = CODE_AT[group],
                              .message_at = frame().objection_at(),
                              .variable = groups_.variable,
                              .largest = LARGEST_OF_TWO_CODES,
                              .default_code = DEFAULT_TWO_CODES[group]},
                             groups_.two_codes[group]);
        };
        // The second code is asked for only if the first edit succeeds, but the comparison below
        // is made in any case. With codes 1 and 2, entering 2 for the first and leaving the second
        // alone gives 2 and 2, which is refused.
        if (edit(0)) edit(1);
        if (groups_.two_codes[0] == groups_.two_codes[1]) {
            refuse(" The two groups (samples) must be identified by unique codes.");
            // Both codes go back to the defaults, 1 and 2, so an equal pair never stays in the
            // settings.
            groups_.two_codes = DEFAULT_TWO_CODES;
        }
    }

    void edit_several_codes() {
        const auto codes =
            sur_edit_group_codes({.variables = {&groups_.variable, 1}}, groups_.code_texts);
        // Only one variable is passed, so its codes are the first and only list. An empty result
        // clears the earlier list, and the screen then counts as incomplete again.
        groups_.several_codes = codes ? codes->front() : std::vector<int>{};
        // The first two codes are carried over to the screen for two groups: 4, 7, 9 gives it 4
        // and 7. This relies on a list having at least two codes.
        if (codes) std::ranges::copy_n(codes->front().begin(), 2, groups_.two_codes.begin());
    }

    const TimeSettings& times_;
    GroupSettings& groups_;
    bool two_groups_;
    TimeItems time_items_;
};

}  // namespace

MenuEnd sur_edit_group_setup(Settings& settings) {
    if (!dat_recheck_data_file()) return MenuEnd::escape;
    const bool two_groups = settings.analysis == Analysis::two_samples;

    // The list of codes would not follow another variable chosen on the screen for two groups.
    if (two_groups) settings.groups.several_codes.clear();
    return GroupSetup(settings.times, settings.groups, two_groups).run();
}

}  // namespace zem::survival
