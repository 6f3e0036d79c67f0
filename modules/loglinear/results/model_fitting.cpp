/*
 * Takes one model from its first cycle to the results menu, and holds the messages for fits that
 * fail. One ModelFit serves every round of iteration: while a round ends unconverged and the user
 * agrees, the same object is iterated again. The status of the last round then picks the results
 * or a message.
 */
#include "modules/loglinear/results/model_fitting.hpp"

#include <string>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "modules/loglinear/help_pages.hpp"
#include "modules/loglinear/results/fit_results.hpp"
#include "modules/loglinear/setup/table_panel.hpp"
#include "modules/loglinear/stats/ipf.hpp"

namespace zem::loglinear {
namespace {

constexpr int NOTE_ROW = 15;
constexpr int MESSAGE_ROW = 17;

void draw_cycle(int cycle) {
    draw_note(NOTE_ROW, " Fitting the model; iteration no. " + count_text(cycle, 2) + ' ');
}

// The callback draws the number of the cycle and returns false once a break is found, which tells
// iterate to stop. Cycle 0 is drawn by hand so that the note is there before the first report.
// Clearing first also removes the question that wants_more_iterations left.
IpfResult iterate_on_screen(ModelFit& fit) {
    clear_below_table();
    draw_cycle(0);
    con_refresh();
    return fit.iterate([](int cycle) {
        draw_cycle(cycle);
        return !con_check_break();
    });
}

bool wants_more_iterations() {
    con_put_text(MESSAGE_ROW, 1, "Reached maximum number of iterations without converging.");
    con_put_text(MESSAGE_ROW + 1, 1, "Do you want more iterations? ");
    con_beep();
    return con_ask_yes_no() == Answer::yes;
}

/// As the automatic selection says it of its starting model.
void refuse_large_margins() {
    clear_below_table();
    con_put_text(MESSAGE_ROW, 1,
                 "The marginal tables of the model exceed " + std::to_string(MAX_MARGINAL_CELLS) +
                     " cells.");
    con_put_text(MESSAGE_ROW + 1, 1,
                 "Leave out any class that lies within another, or fit fewer classes.");
    con_beep();
    con_wait_key_prompt(MESSAGE_ROW + 2, 1);
}

// The number shown is the enumerator's own value, so renumbering IpfStatus changes what the user
// reads.
void report_system_error(IpfStatus status) {
    con_beep();
    con_put_text(MESSAGE_ROW, 1, "System error " + count_text(static_cast<int>(status), 3));
    con_read_key();
}

}  // namespace

void refuse_misspecified_model() {
    clear_below_table();
    con_put_text(MESSAGE_ROW, 1,
                 "The model appears to be misspecified.  Most likely you specified effects");
    con_put_text(MESSAGE_ROW + 1, 1, "that are already implied by other higher order effects. ");
    con_beep();
    con_wait_key_prompt(MESSAGE_ROW + 2, 1);
}

// Takes two rows, the text on the one given and the key prompt below it.
void report_no_convergence(int row, std::string_view text) {
    con_put_text(row, 1, text);
    con_beep();
    con_wait_key_prompt(row + 1, 1);
}

void llm_fit_model(const LoglinTable& table, const Model& model, const FitSettings& settings) {
    const HelpPage help(FIT_HELP);
    ModelFit fit(table.counts, model, settings, table.structural_zeros);
    IpfResult result = iterate_on_screen(fit);
    // The status is tested before the question, so the user is asked only after a round that did
    // not converge.
    while (result.status == IpfStatus::not_converged && wants_more_iterations()) {
        result = iterate_on_screen(fit);
    }
    switch (result.status) {
        case IpfStatus::fitted:
        case IpfStatus::not_converged:
            // FittedModel refers to the table, the settings and the fit without copying them; they
            // stay alive because the menu returns before this function does. An unconverged fit
            // gets here once the user has declined more iterations.
            run_fit_results({.table = table, .settings = settings, .fit = fit, .result = result});
            break;
        case IpfStatus::no_space:
            refuse_large_margins();
            break;
        case IpfStatus::bad_class:
        case IpfStatus::bad_table:
            report_system_error(result.status);
            break;
        // The fit was broken off, so neither results nor a message follow.
        case IpfStatus::stopped:
            break;
    }
}

}  // namespace zem::loglinear
