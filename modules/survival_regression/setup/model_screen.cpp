/*
 * Runs the menu on which the regression model, its variables, the censoring codes and the strata
 * are chosen, and opens the output once the menu is accepted. The menu loop gets four callbacks,
 * which build the items, draw the values, tell whether the choice is ready and look at a key
 * first. Item actions write straight into the caller's settings, so what they change stays changed
 * after an escape. still_missing is the shared test of completeness, behind the hint line, the
 * ready callback and the check on the number of predictors.
 */
#include "modules/survival_regression/setup/model_screen.hpp"

#include <optional>
#include <utility>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "framework/output/listing/output_control.hpp"
#include "modules/common/dialogs/notices.hpp"
#include "modules/survival/life_table/setup/fields.hpp"
#include "modules/survival_regression/setup/model_display.hpp"

namespace zem::regression {
namespace {

constexpr int ITEM_ROW = 4;
constexpr int HINT_ROW = 17;

// Rows follow from the place of an item in menu(): counted from ITEM_ROW = 4, the item "e" is the
// seventh entry and stands on row 10. An entry added or removed above it means moving these
// positions and the literal rows in the draw methods.
constexpr Position CENSORING_AT{10, 46};
constexpr Position COMPLETE_CODE_AT{11, 39};
constexpr Position CENSORED_CODE_AT{12, 39};
constexpr Position STRATA_VARIABLE_AT{15, 32};

constexpr Position behind_variable(Position at) {
    return {at.row, 60};
}

class ModelScreen {
public:
    explicit ModelScreen(Settings& settings)
        : times_(settings.times), regression_(settings.regression), strata_(regression_.strata) {}

    MenuEnd run() { return dat_run_menu(screen_, state_); }

private:
    Menu menu() {
        Menu menu{
            .row = ITEM_ROW,
            .column = TEXT_COLUMN,
            .items = {
                {"m - Model:", [this] { next_model(); }},
                {},
                {"v - Variables (select indep.vars and 1 var w/time or 6 w/dates):",
                 [this] { choose_variables(); }},
                {"    dependent:"},
                {"  independent:"},
                {},
                {"e - variable with cEnsoring indicator:", [this] { choose_censoring_variable(); }},
                {"c - Code for complete responses:", [this] { choose_censoring_codes(); }},
                {"    Code for censored responses:"},
                {},
                {"a - stratified Analysis:", [this] { strata_.on = !strata_.on; }},
            }};
        // Appended last, so that switching the strata on or off shifts no other row; the two items
        // land on rows 15 and 16, where draw_strata puts their values.
        if (strata_.on) {
            menu.items.push_back(
                {"d - variable with coDes:", [this] { choose_strata_variable(); }});
            menu.items.push_back({"o - cOdes:", [this] { choose_strata_codes(); }});
        }
        return menu;
    }

    bool codes_are_equal() const { return times_.codes.complete == times_.codes.censored; }

    /// The hint at the next thing to give; empty when the estimation can run.
    std::optional<std::string_view> still_missing() const {
        // The order of the tests is the order of the hints: with neither variables nor a censoring
        // variable chosen, the variables are asked for first.
        if (regression_.predictors.empty() || !times_.has_times())
            return " select VARIABLES (press v) ";
        if (times_.censoring_variable == 0)
            return " select VARIABLE WITH CENSORING INDICATOR (press e) ";
        if (codes_are_equal()) return " select two DIFFERENT CODES (press c) ";
        if (!strata_.complete()) return " select VARIABLE WITH CODES and CODES (press c, then d) ";
        return std::nullopt;
    }

    void draw() const {
        con_clear_screen();
        draw_title_and_file("Regression Models");
        con_draw_frame({1, 1, SCREEN_COLUMNS, HINT_ROW + 1}, FrameStyle::single_line);
        con_draw_hline(U"├─┤"_cp, 3, 1, SCREEN_COLUMNS);
        con_draw_arrow_marks(ITEM_ROW, 1);
        con_put_text(ITEM_ROW, 18, model_name(regression_.model), Colour::value);
        con_put_text(7, 22, dependent_text(times_), Colour::value);
        con_put_text(8, 22, predictors_text(regression_.predictors, " ... "), Colour::value);
        draw_censoring();
        draw_strata();
        draw_hint(HINT_ROW, still_missing().value_or(" press <cr> to continue "));
    }

    void draw_censoring() const {
        survival::draw_variable_name(CENSORING_AT, times_.censoring_variable);
        survival::draw_code(COMPLETE_CODE_AT, times_.censoring_variable, times_.codes.complete);
        survival::draw_code(CENSORED_CODE_AT, times_.censoring_variable, times_.codes.censored);
        // A notice of the menu can stand on the same row, so this standing message gives way to
        // it.
        if (codes_are_equal() && !state_.notice) {
            con_put_text(
                MESSAGE_ROW, 1,
                "censored and uncensored observations must be identified by different codes",
                Colour::message);
        }
    }

    void draw_strata() const {
        dsc_show_yes_no(14, 32, strata_.on);
        if (!strata_.on) return;
        survival::draw_variable_name(STRATA_VARIABLE_AT, strata_.variable);
        con_put_text(16, 18, strata_.codes.empty() ? "NONE" : "", Colour::value);
        // con_write_text is given no position: the codes run on, 5 columns each, from where the
        // con_put_text call on row 16 leaves off.
        for (const int code : strata_.codes) {
            con_write_text(con_format_integer(code, 5), Colour::value);
        }
    }

    // Used in the middle of an item's action: the redraw shows the value just chosen before the
    // action goes on to edit the next field. The hot key is set first because the redraw works
    // from the same state.
    void move_to(char hot_key) {
        state_.next_hot_key = hot_key;
        dat_redraw_menu(screen_, state_);
    }

    void refuse(std::string text) {
        state_.notice = {.at = {MESSAGE_ROW, 1}, .text = std::move(text)};
        con_beep();
    }

    /// True, after the refusal, for an Enter that would accept more than the model can take.
    bool refuses_predictors(Key key) const {
        // The variable lists admit as many predictors as the Cox model takes, and the model can be
        // changed after the selection, so the limit of the current model is checked here, at
        // Enter. While something is still missing the key is let through, and the ready callback
        // answers instead.
        const int most = max_predictors(regression_.model);
        if (key != Key::enter || still_missing() || regression_.predictor_count() <= most)
            return false;
        con_beep();
        con_show_error_line(" max. number of independent vars. for this model is " +
                            std::to_string(most));
        return true;
    }

    // Steps through the models in a circle. This relies on the enumerators running from 1 to
    // `normal` without a gap: the value of `normal` leaves remainder 0 and so becomes 1, and 1
    // becomes 2.
    void next_model() {
        constexpr int MODELS = static_cast<int>(RegressionModel::normal);
        regression_.model =
            static_cast<RegressionModel>(static_cast<int>(regression_.model) % MODELS + 1);
    }

    void choose_variables() {
        constexpr TwoListRequest REQUEST{{
            {.title = "SURVIVAL TIMES/DATES:", .maximum_count = survival::DATE_VARIABLE_COUNT},
            {.title = "INDEPENDENT VARIABLES:",
             .maximum_count = max_predictors(RegressionModel::cox)},
        }};
        // Put on the screen before the selection is prepared; the next draw() writes the usual
        // hint over it.
        draw_hint(HINT_ROW, " Computing... ");
        con_refresh();
        const std::optional<TwoLists> lists =
            srg_select_two_lists(REQUEST, regression_.variable_texts);
        if (!lists) return;
        // front() and back() match the order of the lists in REQUEST, times first. A cancelled
        // selection has returned above and leaves both settings as they were.
        times_.variables = lists->front();
        regression_.predictors = lists->back();
        if (times_.has_times()) return move_to('e');
        // A number of time variables that has_times() rejects is dropped altogether, so
        // still_missing keeps asking for variables. The predictors just chosen are kept.
        times_.variables.clear();
        refuse(" Select either 6 dependent variables (i.e., DATES) or 1 dependent variable");
    }

    void choose_censoring_variable() {
        if (!survival::edit_variable(CENSORING_AT, behind_variable(CENSORING_AT),
                                     times_.censoring_variable))
            return;
        // Goes straight on to the codes, since the new variable needs them; the user does not have
        // to press c.
        move_to('c');
        choose_censoring_codes();
    }

    void choose_censoring_codes() {
        if (times_.censoring_variable == 0) {
            state_.notice = {.at = {25, 1},
                             .text = " first SELECT CENSORING VARIABLE (option e) ",
                             .colour = Colour::prompt};
        } else if (edit_censoring_code(COMPLETE_CODE_AT, times_.codes.complete)) {
            edit_censoring_code(CENSORED_CODE_AT, times_.codes.censored);
        }
    }

    bool edit_censoring_code(Position at, int& code) const {
        return survival::edit_code(
            {.at = at, .message_at = {at.row, 50}, .variable = times_.censoring_variable}, code);
    }

    void choose_strata_variable() {
        // Edited as a copy, so that the old variable is still there to compare with. Choosing the
        // same variable again keeps its codes.
        int variable = strata_.variable;
        if (!survival::edit_variable(STRATA_VARIABLE_AT, behind_variable(STRATA_VARIABLE_AT),
                                     variable))
            return;
        // The codes of one variable say nothing about another.
        if (variable != strata_.variable) strata_ = {.on = true, .variable = variable};
        move_to('o');
        choose_strata_codes();
    }

    void choose_strata_codes() {
        if (strata_.variable == 0) return refuse("First select coding variable (press d)");
        // The one variable is passed as a span of length 1, so front() is its list of codes.
        // Without a result the earlier codes stay.
        const auto codes =
            sur_edit_group_codes({.variables = {&strata_.variable, 1}}, strata_.code_texts);
        if (codes) strata_.codes = codes->front();
    }

    // These refer into the caller's settings. strata_ is initialised through regression_, so
    // regression_ must stay declared before it.
    survival::TimeSettings& times_;
    RegressionSettings& regression_;
    Stratification& strata_;
    MenuState state_;
    // The callbacks hold `this`, so a ModelScreen must not be copied or moved: the copy's
    // callbacks would still act on the first object.
    const MenuScreen screen_{.menu = [this] { return menu(); },
                             .draw = [this] { draw(); },
                             .ready = [this] { return !still_missing(); },
                             .intercept = [this](Key key) { return refuses_predictors(key); }};
};

}  // namespace

MenuEnd srg_edit_regression_model(Settings& settings) {
    if (!dat_recheck_data_file()) return MenuEnd::escape;
    // The temporary lives until run() has returned, which is as long as its callbacks are needed.
    const MenuEnd end = ModelScreen(settings).run();
    if (end == MenuEnd::accepted) out_open_output();
    return end;
}

}  // namespace zem::regression
