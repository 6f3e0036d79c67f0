/*
 * Asks for the survival times, the censoring variable and its two codes, writes the answers
 * straight into the caller's settings and draws them beside their items. Each completed answer
 * moves the highlight on: from the variables to item e, from there to the codes, and then to the
 * item that the layout names. An abandoned entry ends that chain where it stands. The screen and
 * the settings are held by reference, so both must outlive this object.
 */
#include "modules/survival/life_table/setup/time_items.hpp"

#include <utility>

#include "modules/survival/life_table/setup/fields.hpp"
#include "modules/survival/life_table/setup/variable_list.hpp"

namespace zem::survival {

TimeItems::TimeItems(SetupScreen& screen, TimeSettings& times, Layout layout)
    : screen_(screen), times_(times), layout_(std::move(layout)) {}

// The action captures `this`, so the item must not be used once this object is gone. The same goes
// for the two items below.
MenuItem TimeItems::variables_item() {
    return {"v - Variables (1 var w/time or 6 w/dates):", [this] { choose_variables(); }};
}

MenuItem TimeItems::censoring_item() {
    return {"e - variable with cEnsoring indicator:", [this] { choose_censoring_variable(); }};
}

MenuItem TimeItems::codes_item() {
    return {"c - Code for complete responses:", [this] { choose_codes(); }};
}

// Has no action, because the second code is asked for straight after the first. The caption still
// fills a row, which keeps the items in step with the rows of the frame.
MenuItem TimeItems::censored_code_caption() {
    return {"    Code for censored responses:"};
}

void TimeItems::draw_values() const {
    const Position at{layout_.variables_row, 50};
    if (times_.from_dates()) {
        con_put_text(at.row, at.column, "no. of days computed from data", Colour::value);
    } else {
        // The test keeps front() away from an empty list; 0 stands for no variable, as in
        // choose_codes.
        draw_variable_name(at, times_.has_times() ? times_.variables.front() : 0);
    }
    draw_variable_name(censoring_at(), times_.censoring_variable);
    draw_code(complete_code_at(), times_.censoring_variable, times_.codes.complete);
    draw_code(censored_code_at(), times_.censoring_variable, times_.codes.censored);
}

void TimeItems::choose_variables() {
    auto variables = ask_variable_list({
        .prompt = "Variable(s) with survival times (Enter variable list; eg: 5 7-9 2 <cr>):",
        .admits_length = [](std::size_t n) { return n == 1 || n == DATE_VARIABLE_COUNT; },
        .refusal = " Select 6 variables (i.e., DATES) or 1 variable. ",
    });
    if (!variables) return;
    times_.variables = std::move(*variables);
    screen_.move_to('e');
}

void TimeItems::choose_censoring_variable() {
    if (!edit_variable(censoring_at(), screen_.frame().objection_at(), times_.censoring_variable)) {
        return;
    }
    screen_.move_to('c');
    if (edit_codes()) screen_.move_to(layout_.after_censoring);
}

void TimeItems::choose_codes() {
    if (times_.censoring_variable != 0) {
        edit_codes();
    } else if (layout_.censoring_first) {
        screen_.leave_notice(*layout_.censoring_first);
    } else {
        screen_.leave_notice(" First select censoring variable (option e).");
    }
}

bool TimeItems::edit_codes() {
    constexpr CensoringCodes DEFAULTS;
    const auto edit = [&](Position at, int default_code, int& code) {
        return edit_code({.at = at,
                          .message_at = screen_.frame().objection_at(),
                          .variable = times_.censoring_variable,
                          .default_code = default_code},
                         code);
    };
    CensoringCodes& codes = times_.codes;
    const bool entered = edit(complete_code_at(), DEFAULTS.complete, codes.complete) &&
                         edit(censored_code_at(), DEFAULTS.censored, codes.censored);
    // Compared after Esc as well, since the first code may have changed by then: with codes 1 and
    // 0, entering 0 and then leaving the second would give 0 twice.
    if (codes.complete == codes.censored) {
        screen_.refuse(
            " Censored and uncensored observations must be identified by different codes.");
        codes = DEFAULTS;
    }
    return entered;
}

}  // namespace zem::survival
