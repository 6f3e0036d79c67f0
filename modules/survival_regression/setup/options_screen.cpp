/*
 * Runs the menu for the iteration limits, the start values and the treatment of missing data,
 * shown below a summary of the chosen model. Each action edits the caller's settings in place, and
 * the number fields hand back only values within their limits, so the menu can be accepted at any
 * time. The start values are set to 0 on entry, before the screen is built, because the screen
 * begins by describing them as one common value of 0.
 */
#include "modules/survival_regression/setup/options_screen.hpp"

#include <optional>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/dialog/number_field.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/data/cases/current_file.hpp"
#include "modules/common/dialogs/variable_values.hpp"
#include "modules/survival_regression/setup/model_display.hpp"

namespace zem::regression {
namespace {

// Default-constructed, so the fallback values below are the same ones that a fresh
// RegressionOptions carries.
constexpr RegressionOptions DEFAULTS;
constexpr int FEWEST_ITERATIONS = 3;
constexpr int MOST_ITERATIONS = 100;
constexpr double LEAST_CRITERION = 0.00001;
constexpr int CRITERION_DECIMALS = 5;

constexpr int RULE_ROW = 10;
constexpr int ITEM_ROW = 12;
// The rows follow from ITEM_ROW and the order of the items in menu(), here the first and the
// second.
constexpr Position MAXIMUM_AT{12, 37};
constexpr Position CRITERION_AT{13, 34};

// Asks until the number lies from 3 to 100, both included: 2 brings a beep and the field again,
// 100 is taken. Leaving the field without a number gives the default, not the value that was
// offered.
int edit_max_iterations(int offered) {
    constexpr SetupField FIELD{.row = MAXIMUM_AT.row,
                               .column = MAXIMUM_AT.column,
                               .width = 4,
                               .message_at = {MAXIMUM_AT.row, 50}};
    while (const std::optional<int> typed = con_edit_number(FIELD, offered)) {
        if (*typed >= FEWEST_ITERATIONS && *typed <= MOST_ITERATIONS) return *typed;
        con_beep();
        con_show_error_line(" Invalid max number of iterations (min = 3, max = 100).");
    }
    return DEFAULTS.max_iterations;
}

// Takes 0.00001 but not 1, since the upper limit is excluded. The lower limit is also the smallest
// step that the field's 5 decimals can show.
double edit_criterion(double offered) {
    constexpr SetupField FIELD{.row = CRITERION_AT.row,
                               .column = CRITERION_AT.column,
                               .width = 9,
                               .message_at = {CRITERION_AT.row, 50},
                               .decimals = CRITERION_DECIMALS};
    while (const std::optional<double> typed = con_edit_setup_field(FIELD, offered)) {
        if (*typed >= LEAST_CRITERION && *typed < 1) return *typed;
        con_beep();
        con_show_error_line(" Minimum = 0.00001; maximum < 1.0.");
        // After a refused entry the field offers the default in place of the earlier value.
        offered = DEFAULTS.convergence_criterion;
    }
    return DEFAULTS.convergence_criterion;
}

class OptionsScreen {
public:
    explicit OptionsScreen(Settings& settings)
        : settings_(settings), regression_(settings.regression), options_(regression_.options) {}

    MenuEnd run() {
        MenuState state;
        return dat_run_menu({.menu = [this] { return menu(); },
                             .draw = [this] { draw(); },
                             .ready = [] { return true; }},
                            state);
    }

private:
    // Governs both the menu item and its value in draw_values, so the two appear and vanish
    // together.
    bool takes_start_values() const { return regression_.model == RegressionModel::cox; }
    bool casewise() const { return regression_.missing_data == MissingData::casewise_deletion; }

    Menu menu() {
        const MenuItem start_values{"s - Start values:", [this] { edit_start_values(); }};
        return {.row = ITEM_ROW,
                .column = TEXT_COLUMN,
                .items = {
                    {"n - max Number of iterations:",
                     [this] {
                         options_.max_iterations = edit_max_iterations(options_.max_iterations);
                     }},
                    {"c - Convergence criterion:",
                     [this] {
                         options_.convergence_criterion =
                             edit_criterion(options_.convergence_criterion);
                     }},
                    takes_start_values() ? start_values : MenuItem{},
                    {},
                    {"d - missing Data deletion:", [this] { switch_missing_data(); }},
                }};
    }

    void draw() const {
        con_clear_screen();
        con_put_text(2, TEXT_COLUMN, "REGRESSION MODEL ESTIMATION");
        // lower_rule is counted from the bottom of the frame: 23 + 1 - 10 = 14, and the 14th row
        // up from row 23 is row 10, RULE_ROW.
        con_draw_panel({.rect = {1, 1, SCREEN_COLUMNS, FRAME_HEIGHT},
                        .upper_rule = 2,
                        .lower_rule = FRAME_HEIGHT + 1 - RULE_ROW});
        con_draw_arrow_marks(ITEM_ROW, 1);
        draw_model(settings_);
        // Row 9 is the one left free between the model, on rows 4 to 8, and the rule on row 10.
        if (regression_.strata.on) {
            draw_labelled(9, TEXT_COLUMN, "Stratified Analysis by variable: ",
                          dat_variable(regression_.strata.variable).name);
        }
        draw_values();
        draw_hint(OPTIONS_HINT_ROW, " press n, c, or s to change parameters; press <cr> to start ");
    }

    void draw_values() const {
        const auto draw_value = [](Position at, std::string_view text) {
            con_put_text(at.row, at.column, text, Colour::value);
        };
        draw_value(MAXIMUM_AT, con_format_integer(options_.max_iterations, 3));
        draw_value(CRITERION_AT, con_format_real(options_.convergence_criterion,
                                                 {.width = 7, .decimals = CRITERION_DECIMALS}));
        if (takes_start_values()) draw_value({14, 25}, start_values_text());
        draw_value({16, 33}, casewise() ? "casewise" : "substitution by means");
    }

    std::string start_values_text() const {
        if (!common_start_) return "various ";
        return con_format_real_auto(common_start_, {.width = 8}) + " for all parameters ";
    }

    // The entries start from the present values, so an earlier choice can be amended. The values
    // are taken over whatever mode is reported, while common_start_ records only how to describe
    // them: a common value of 0.5 is shown for all parameters, values typed one by one as
    // "various".
    void edit_start_values() {
        const EditedValues edited = srg_edit_variable_values(
            {.first_row = RULE_ROW,
             .title = "Start Values",
             .entries = variable_entries(regression_.predictors, regression_.start_values),
             .common_value = common_start_.value_or(0)});
        regression_.start_values = edited.values;
        if (edited.mode == ValueMode::common) common_start_ = edited.common_value;
        if (edited.mode == ValueMode::one_by_one) common_start_.reset();
    }

    void switch_missing_data() {
        regression_.missing_data =
            casewise() ? MissingData::mean_substitution : MissingData::casewise_deletion;
    }

    // settings_ and regression_ reach the same object, so draw() shows a change as soon as an
    // action has made it. options_ is initialised through regression_ and must stay declared after
    // it.
    const Settings& settings_;
    RegressionSettings& regression_;
    RegressionOptions& options_;
    std::optional<double> common_start_ = 0;  ///< empty when the start values were typed one by one
};

}  // namespace

MenuEnd srg_edit_estimation_options(Settings& settings) {
    // Gives one start value per predictor and drops those of an earlier selection, whose number or
    // order may differ. The 0 must agree with the initial common_start_, or the screen would
    // describe values that are not there.
    settings.regression.start_values.assign(settings.regression.predictors.size(), 0);
    return OptionsScreen(settings).run();
}

}  // namespace zem::regression
