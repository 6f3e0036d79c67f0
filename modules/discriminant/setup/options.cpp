/*
 * Runs the panel where the settings of a stepwise analysis are shown and changed. Opening it first
 * loads the F values and the step limit into the run; then the menu and the drawing both work from
 * the same `DiscrimOptions`, so an action changes the settings directly and the next drawing shows
 * them. The F values exist twice: a stored pair for each stepwise direction, and the copy in
 * `run`. Code that changes a stored pair must also pass it through `use_pair`.
 */
#include "modules/discriminant/setup/options.hpp"

#include <optional>
#include <string_view>

#include "framework/console/dialog/number_field.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/screen.hpp"
#include "modules/common/dialogs/notices.hpp"
#include "modules/discriminant/help_pages.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/setup/run_variables.hpp"
#include "modules/discriminant/stats/stepwise.hpp"

namespace zem::discriminant {
namespace {

// The menu starts at `VARIABLES_ROW` and places its items two rows apart, so these rows must
// follow the item order in `options_menu`. The fourth item, Output, is at 5 + 3 * 2 = 11.
constexpr int VARIABLES_ROW = 5;
constexpr int METHOD_ROW = 7;
constexpr int TOLERANCE_ROW = 9;
constexpr int OUTPUT_ROW = 11;
constexpr int STEPS_ROW = 13;
constexpr int F_ROW = 15;
constexpr int PANEL_HEIGHT = 19;

constexpr int VALUE_COLUMN = 47;
constexpr int F_TO_ENTER_COLUMN = 23;
constexpr int F_TO_REMOVE_COLUMN = 60;
constexpr int FIELD_WIDTH = 12;
constexpr int F_DECIMALS = 4;
constexpr int TOLERANCE_DECIMALS = 6;

std::string_view method_text(Method method) {
    if (method == Method::standard) return "standard";
    return method == Method::forward ? "forward stepwise" : "backward stepwise";
}

// Correct only while `left_out` holds distinct indexes into `names`: 10 names with 3 left out give
// 7.
int number_selected(const StepwiseOptions& run, std::span<const std::string> names) {
    return static_cast<int>(names.size() - run.left_out.size());
}

void draw_options(const DiscrimOptions& options, std::span<const std::string> names) {
    const StepwiseOptions& run = options.run;
    const auto put = [](int row, std::string_view text) {
        con_put_text(row, VALUE_COLUMN, text, Colour::value);
    };
    draw_panel("Defining Discriminant Function Analysis", PANEL_HEIGHT, " <cr> to continue ");
    con_draw_arrow_marks(VARIABLES_ROW, 1);
    draw_data_file_header(PANEL_HEIGHT + 2);
    // The word "variables" belongs to the counted branch alone: the panel shows "ALL " or, for
    // example, "7 variables".
    put(VARIABLES_ROW,
        run.left_out.empty() ? "ALL " : std::to_string(number_selected(run, names)) + " variables");
    put(METHOD_ROW, method_text(run.method));
    put(TOLERANCE_ROW, figure_text(run.tolerance, TOLERANCE_DECIMALS));
    put(OUTPUT_ROW, options.results_at_each_step ? "detailed results at each step"
                                                 : "summary of stepwise analysis");
    put(STEPS_ROW, std::to_string(run.steps));
    con_put_text(F_ROW, F_TO_ENTER_COLUMN, figure_text(run.f_to_enter, F_DECIMALS), Colour::value);
    // The standard method has no F to remove on the panel, and its F item has no action either.
    if (run.method == Method::standard) return;
    con_put_text(F_ROW, VALUE_COLUMN, "F to remove:");
    con_put_text(F_ROW, F_TO_REMOVE_COLUMN, figure_text(run.f_to_remove, F_DECIMALS),
                 Colour::value);
}

// The field's message goes on the row below it, which is free because the items are two rows
// apart.
SetupField field_at(int row, int column, int decimals = 0) {
    return {.row = row,
            .column = column,
            .width = FIELD_WIDTH,
            .message_at = {row + 1, column},
            .decimals = decimals};
}

// Copies both limits together, so that the run never combines an F to enter from one pair with an
// F to remove from another.
void use_pair(StepwiseOptions& run, FPair pair) {
    run.f_to_enter = pair.to_enter;
    run.f_to_remove = pair.to_remove;
}

void cycle_method(DiscrimOptions& options) {
    Method& method = options.run.method;
    method = method == Method::standard  ? Method::forward
             : method == Method::forward ? Method::backward
                                         : Method::standard;
    // Forward and backward stepping each bring back their own stored pair, so values typed for one
    // do not carry over to the other.
    use_pair(options.run, method == Method::forward ? options.forward : options.backward);
}

void edit_tolerance(double& tolerance) {
    constexpr double SMALLEST_TYPED = 1.0e-9;
    constexpr double MINIMUM = 1.0e-10;
    constexpr double MAXIMUM = 0.8;
    // Ten decimals let the field show the minimum of 1.0e-10, which the six decimals of the panel
    // cannot.
    constexpr int DECIMALS_OF_MINIMUM = 10;
    const SetupField field = field_at(TOLERANCE_ROW, VALUE_COLUMN, DECIMALS_OF_MINIMUM);
    std::optional<double> typed;
    // A value above 0.8 is refused and the field is offered again with the default tolerance. That
    // default is already stored, so Esc after a refusal leaves it in force instead of the earlier
    // value.
    while ((typed = con_edit_number(field, tolerance)) && *typed > MAXIMUM) {
        refuse(" Maximum tolerance is 0.8.");
        tolerance = StepwiseOptions{}.tolerance;
    }
    if (!typed) return;
    // Zero, negative and tiny values are raised instead of refused: 5.0e-10 becomes 1.0e-10, while
    // 2.0e-9 is kept as typed.
    tolerance = *typed < SMALLEST_TYPED ? MINIMUM : *typed;
    if (*typed < SMALLEST_TYPED) dsc_show_message(" Tolerance was set to minimum (1.00E-10).");
}

// Unlike the tolerance, a number out of range is not asked for again: the old limit stays and the
// user returns to the panel.
void edit_steps(int& steps) {
    const std::optional<int> typed = con_edit_number(field_at(STEPS_ROW, VALUE_COLUMN), steps);
    if (!typed) return;
    if (*typed < 1 || *typed > MAX_STEPS) {
        return refuse(" Minimum number of steps is 1, maximum is 100.");
    }
    steps = *typed;
}

// Gives a pair only when both fields were completed. Esc in the second field also drops what was
// typed in the first.
std::optional<FPair> ask_f_pair(FPair offered) {
    const auto to_enter =
        con_edit_number(field_at(F_ROW, F_TO_ENTER_COLUMN, F_DECIMALS), offered.to_enter);
    if (!to_enter) return std::nullopt;
    const auto to_remove =
        con_edit_number(field_at(F_ROW, F_TO_REMOVE_COLUMN, F_DECIMALS), offered.to_remove);
    if (!to_remove) return std::nullopt;
    return FPair{*to_enter, *to_remove};
}

void edit_f_pair(DiscrimOptions& options) {
    FPair& stored = options.run.method == Method::forward ? options.forward : options.backward;
    std::optional<FPair> typed = stored;
    // A refused pair becomes the next offer, so the user corrects it instead of starting over.
    // Stored values change only on success, and Esc leaves them alone. The two checks together
    // force F to enter above 0: the pair 1 and 0 passes, 0 and 0 does not.
    while ((typed = ask_f_pair(*typed))) {
        if (typed->to_remove >= typed->to_enter) {
            refuse(" F to remove must be less than F to enter.");
        } else if (typed->to_remove < 0) {
            refuse(" F cannot be negative.");
        } else {
            stored = *typed;
            return use_pair(options.run, stored);
        }
    }
}

// Built from the current method, so it has to be made again after the method changes. The actions
// outlive this call: they refer to the caller's options, and the first one holds its own copy of
// the `names` span because the parameter is gone by then.
Menu options_menu(DiscrimOptions& options, std::span<const std::string> names,
                  const std::function<void()>& review_descriptives) {
    StepwiseOptions& run = options.run;
    MenuItem f_item{.text = "f - F to enter:"};
    if (run.method != Method::standard) f_item.run = [&] { edit_f_pair(options); };
    return {
        .row = VARIABLES_ROW,
        .column = 6,
        .row_step = 2,
        .items = {
            {"v - select Variables:",
             [&run, names] { run.left_out = dsc_select_run_variables(names, run.left_out); }},
            {"m - Method (standard/forward/backward):", [&] { cycle_method(options); }},
            {"t - Tolerance:", [&] { edit_tolerance(run.tolerance); }},
            {"o - Output:", [&] { options.results_at_each_step = !options.results_at_each_step; }},
            {"n - Number of steps:", [&] { edit_steps(run.steps); }},
            f_item,
            {"c - review Correlations (pooled w/in & total)/means/SD", review_descriptives},
        }};
}

}  // namespace

MenuEnd dsc_edit_options(DiscrimOptions& options, std::span<const std::string> names,
                         const std::function<void()>& review_descriptives) {
    const HelpPage help(HELP_OPTIONS);
    StepwiseOptions& run = options.run;
    use_pair(run, run.method == Method::backward ? options.backward : options.forward);
    // Each opening starts the limit at one step per selected variable, replacing a number typed
    // earlier.
    run.steps = number_selected(run, names);
    MenuState state;
    return dat_run_menu({.menu = [&] { return options_menu(options, names, review_descriptives); },
                         .draw = [&] { draw_options(options, names); },
                         .ready = [] { return true; }},
                        state);
}

}  // namespace zem::discriminant
