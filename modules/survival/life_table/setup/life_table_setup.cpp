/*
 * Runs the set-up screen of the life table, where the user picks raw cases or a finished table as
 * input and then gives its variables and intervals. SetupScreen asks for items, values and the
 * missing entry through virtual functions, and all three branch on raw(), so switching the input
 * kind changes the whole panel. Handlers write straight into the caller's TimeSettings and
 * LifeTableSettings, so edits outlast an Esc from the screen. Table input does not go with case
 * weights, which are turned off on opening and on switching.
 */
#include "modules/survival/life_table/setup/life_table_setup.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "modules/common/dialogs/notices.hpp"
#include "modules/survival/life_table/setup/fields.hpp"
#include "modules/survival/life_table/setup/time_items.hpp"
#include "modules/survival/life_table/setup/variable_list.hpp"

namespace zem::survival {
namespace {

constexpr int FEWEST_INTERVALS = 3;
constexpr int MOST_INTERVALS = 30;
constexpr double VANISHING_WIDTH = 1e-10;
constexpr int FEWEST_ENTERING = 5;

// Rows follow from the lists in items(): the first item stands on row 5, so the fifth raw item is
// on row 9 and the tenth table item on row 14. Moving an item there means changing the positions
// here and in the draw functions.
constexpr Position COUNT_AT{9, 32};
constexpr Position WIDTH_AT{10, 38};
constexpr Position ENTERING_AT{14, 43};

// Refuses 2, 31 and 12.5 alike, so the cast in edit_count loses nothing. The text spells the
// limits out and must be kept in step with the two constants.
std::string count_objection(double count) {
    if (count >= FEWEST_INTERVALS && count <= MOST_INTERVALS && count == std::trunc(count))
        return {};
    return std::string(U" 3 ≤ N ≤ 30"_cp);
}

// Zero and negative widths fall under the same test.
std::string width_objection(double width) {
    return width <= VANISHING_WIDTH ? " too small " : "";
}

// The upper limit is 2147483647, although the setting itself has 64 bits. The minimum is written
// out in the text and has to agree with FEWEST_ENTERING.
std::string entering_objection(double entering) {
    if (entering < FEWEST_ENTERING) return " min = 5   ";
    if (entering > std::numeric_limits<std::int32_t>::max()) return " TOO  LARGE ";
    return entering == std::trunc(entering) ? "" : " NOT  WHOLE ";
}

SetupField number_field(Position at, int width) {
    return {.row = at.row,
            .column = at.column,
            .width = width,
            .message_at = LIFE_TABLE_FRAME.objection_at()};
}

void draw_value(Position at, std::string_view text) {
    con_put_text(at.row, at.column, text, Colour::value);
}

void sur_show_table_input_help() {
    // Takes rows 19 to 23, directly below the frame of height 18. Messages of the frame start on
    // row 19 too and replace this box until the next redraw.
    con_draw_shadow_box({19, 1, SCREEN_COLUMNS, 5}, FrameStyle::single_line);
    int row = 20;
    for (const std::string_view line :
         {"Press v to select 3 variables: (1) lower limits for each time interval,",
          "(2) number of individuals withdrawn alive from interval, and (3) number ",
          "individuals dying in each interval, IN THAT ORDER"}) {
        con_put_text(row++, 3, line, Colour::box_inverse);
    }
}

// Changes the weight setting of the data, not one of this screen; a return to raw input does not
// turn it on again.
void turn_weights_off() {
    con_show_error_line(" no weights when reading tables; weights are turned off ");
    dat_weight().on = false;
}

class LifeTableSetup final : public SetupScreen {
public:
    // Rows 7 and 13 are the places of the variables item and the censoring item in the raw list,
    // its third and ninth entries.
    LifeTableSetup(TimeSettings& times, LifeTableSettings& settings)
        : SetupScreen(LIFE_TABLE_FRAME),
          times_(times),
          settings_(settings),
          time_items_(
              *this, times,
              {.variables_row = 7,
               .censoring_row = 13,
               .censoring_first = Notice{.at = {25, 1},
                                         .text = " first SELECT CENSORING VARIABLE (option e) ",
                                         .colour = Colour::prompt}}) {}

    bool weights_are_in_the_way() const { return !raw() && dat_weight().on; }

private:
    bool raw() const { return settings_.input == InputKind::raw; }

    std::vector<MenuItem> items() override {
        const MenuItem input{"i - Input data:", [this] { switch_input(); }};
        const MenuItem correction{"o - cOrrect intervals containing no terminations/deaths:",
                                  [this] { switch_correction(); }};
        // The key n belongs to the number of intervals for raw data but to the number entering for
        // a table, so the target of move_to('n') depends on the input kind.
        if (raw()) {
            return {
                input,
                {},
                time_items_.variables_item(),
                {},
                {"n - Number of intervals:", [this] { edit_count(); }},
                {"s - Stepsize (interval width):", [this] { edit_width(); }},
                correction,
                {},
                time_items_.censoring_item(),
                time_items_.codes_item(),
                TimeItems::censored_code_caption(),
            };
        }
        return {
            input,
            {},
            {"v - Variables; select variables for table (see explanation below)",
             [this] { choose_table_variables(); }},
            {"    lower limits for time intervals:"},
            {"    number withdrawn (censored):"},
            {"    number dying:"},
            {},
            correction,
            {},
            {"n - Number entering first interval:", [this] { edit_entering(); }},
        };
    }

    // Reports one gap at a time, in the order in which they are to be filled. SetupScreen shows
    // the text as its hint and counts as ready only on nullopt. The interval settings start from
    // defaults, so they are not asked for here.
    std::optional<std::string_view> still_missing() const override {
        if (raw()) {
            if (!times_.complete()) return " select VARIABLES (press v, then e) ";
        } else if (!settings_.table_variables) {
            return " select VARIABLES (press v) ";
        } else if (settings_.entering == 0) {
            return " specify NO. IN 1ST INTERVAL (press n) ";
        }
        return std::nullopt;
    }

    void draw_values() const override {
        draw_value({5, 22}, raw() ? "Raw data" : "Table of survival times");
        // The correction item is seventh in the raw list and eighth in the table list, hence row
        // 11 or 12.
        dsc_show_yes_no(raw() ? 11 : 12, 64, corrects());
        if (raw()) {
            draw_raw_values();
        } else {
            draw_table_values();
        }
    }

    void draw_raw_values() const {
        time_items_.draw_values();
        const bool by_count = settings_.interval_rule == IntervalRule::count;
        const std::string count = con_format_integer(settings_.interval_count, 3);
        const std::string width =
            con_format_real_auto(settings_.interval_width,
                                 {.width = 10, .left_justified = true, .negative_exponents = true});
        draw_value(COUNT_AT, by_count ? count : "COMPUTED");
        draw_value(WIDTH_AT, by_count ? "COMPUTED" : width);
    }

    void draw_table_values() const {
        // Without a choice all three numbers are 0, which draw_variable_name shows as NONE.
        const TableVariables variables = settings_.table_variables.value_or(TableVariables{});
        draw_variable_name({8, 44}, variables.lower_limit);
        draw_variable_name({9, 40}, variables.withdrawn);
        draw_variable_name({10, 25}, variables.dying);
        draw_value(ENTERING_AT,
                   settings_.entering == 0 ? "NONE" : std::to_string(settings_.entering));
        sur_show_table_input_help();
    }

    // Variable numbers chosen for one kind of input mean nothing for the other, so they are
    // dropped together with the number entering. The censoring variable, its codes and the
    // interval settings stay. The weights are tested after the switch, because the test reads the
    // new input kind.
    void switch_input() {
        settings_.input = raw() ? InputKind::table : InputKind::raw;
        settings_.entering = 0;
        settings_.table_variables.reset();
        times_.variables.clear();
        if (weights_are_in_the_way()) {
            con_beep();
            turn_weights_off();
        }
    }

    bool corrects() const { return settings_.empty_intervals == EmptyIntervals::half_a_death; }

    void switch_correction() {
        settings_.empty_intervals =
            corrects() ? EmptyIntervals::no_deaths : EmptyIntervals::half_a_death;
    }

    // Choosing the item makes the count the rule before anything is typed, so the redraw in
    // move_to already shows the width as COMPUTED. Esc does not restore the earlier count: with 20
    // set, it leaves 12, as it does after a refused 40.
    void edit_count() {
        settings_.interval_rule = IntervalRule::count;
        move_to('n');
        double count = settings_.interval_count;
        edit_checked({.field = number_field({COUNT_AT.row, COUNT_AT.column - 1}, 4),
                      .objection = count_objection,
                      .offered_after_refusal = DEFAULT_INTERVAL_COUNT,
                      .after_escape = DEFAULT_INTERVAL_COUNT},
                     count);
        settings_.interval_count = static_cast<int>(count);
    }

    // Works on the setting itself and gives no after_escape, unlike edit_count. Esc at once keeps
    // a width of 0.5, but after a refused 0 it leaves the offered 1.
    void edit_width() {
        settings_.interval_rule = IntervalRule::width;
        move_to('s');
        SetupField field = number_field(WIDTH_AT, 7);
        field.decimals = con_auto_decimals(settings_.interval_width);  // as many as the panel shows
        edit_checked({.field = field,
                      .objection = width_objection,
                      .offered_after_refusal = DEFAULT_INTERVAL_WIDTH},
                     settings_.interval_width);
    }

    // The order of entry decides the roles: 5 7 2 makes 5 the lower limits, 7 the withdrawn and 2
    // the dying. The length rule admits three entries only, which the at() calls rely on. If no
    // list comes back, the earlier choice stays.
    void choose_table_variables() {
        const auto list = ask_variable_list({
            .prompt = "Variables w/survival table data (Enter variable list; eg: 5 7-9 2 <cr>):",
            .admits_length = [](std::size_t n) { return n == 3; },
            .refusal = " Select 3 variables ",
        });
        if (!list) return;
        settings_.table_variables = {
            .lower_limit = list->at(0), .withdrawn = list->at(1), .dying = list->at(2)};
        // The number entering is the next thing a table needs.
        move_to('n');
    }

    // Both a refusal and Esc lead to 0, which still_missing reads as not given. After a refused 4,
    // Esc therefore leaves the screen unable to accept until a number of at least 5 is entered.
    void edit_entering() {
        auto entering = static_cast<double>(settings_.entering);
        edit_checked({.field = number_field(ENTERING_AT, 8),
                      .objection = entering_objection,
                      .offered_after_refusal = 0,
                      .after_escape = 0},
                     entering);
        settings_.entering = static_cast<std::int64_t>(entering);
    }

    TimeSettings& times_;
    LifeTableSettings& settings_;
    TimeItems time_items_;
};

}  // namespace

MenuEnd sur_edit_life_table_setup(TimeSettings& times, LifeTableSettings& settings) {
    // A failed check looks like Esc to the caller, and no screen is drawn.
    if (!dat_recheck_data_file()) return MenuEnd::escape;
    LifeTableSetup screen(times, settings);
    screen.move_to('v');
    // The settings may come in with table input while weights are on. The test follows move_to, so
    // that the message appears over the drawn panel.
    if (screen.weights_are_in_the_way()) turn_weights_off();
    return screen.run();
}

}  // namespace zem::survival
