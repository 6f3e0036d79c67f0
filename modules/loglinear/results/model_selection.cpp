/*
 * Runs the automatic selection from its dialog to its report. One ModelSearch lives through all
 * runs, while each run gets a SearchDisplay of its own; between runs the user decides whether to
 * go on. A search that ends with a best model hands its formula back to the caller, and any other
 * end goes through report_stop.
 */
#include "modules/loglinear/results/model_selection.hpp"

#include <optional>
#include <string>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/listing/result_header.hpp"
#include "modules/loglinear/help_pages.hpp"
#include "modules/loglinear/results/model_fitting.hpp"
#include "modules/loglinear/results/search_display.hpp"
#include "modules/loglinear/setup/selection_dialog.hpp"
#include "modules/loglinear/setup/text_line.hpp"

namespace zem::loglinear {
namespace {

// The row below is used too, for key prompts and for the note on option M.
constexpr int MESSAGE_ROW = 24;

// The display is made anew for each run, so its headings are listed again, but the search is the
// caller's and is passed on from run to run. The status goes to the display before the user is
// asked anything, so the listing says how the run ended first.
SearchStatus run_search(ModelSearch& search, const LoglinTable& table) {
    SearchDisplay display(table, search.starts_automatically());
    const SearchStatus status = search.llm_search_best_model(display);
    display.run_ended(status);
    return status;
}

/// The listing goes on with a new page, whatever the answer.
bool wants_to_continue() {
    // The question is cleared once answered, so that it does not stand below the next run or the
    // final report.
    con_put_text(MESSAGE_ROW, 1, "The best fitting model has not yet been found; continue? ");
    const bool continues = con_ask_yes_no() == Answer::yes;
    con_clear_to_bottom(MESSAGE_ROW);
    if (out_prints_summaries()) {
        out_print_result_header();
        if (continues) out_skip_lines();
    }
    return continues;
}

/// What ended a search that did not find its model, for the screen and the listing.
std::string stop_text(SearchStatus status, const ModelSearch& search, const FitSettings& settings) {
    const std::string cells = std::to_string(MAX_MARGINAL_CELLS) + " cells.";
    switch (status) {
        case SearchStatus::no_space:
            // Without a best model, and with a start given by the user, it was the starting model
            // itself that was too large. An automatic start, or a search that already has a best
            // model, gets the general wording.
            if (!search.best() && !search.starts_automatically()) {
                return "The marginal tables of the starting model exceed " + cells;
            }
            return "The search stopped: the marginal tables of a model exceed " + cells;
        case SearchStatus::log_full:
            return "The search stopped before it had found the best model.";
        case SearchStatus::not_converged:
            // More cycles are advised only where the settings allow them.
            if (settings.max_iterations >= MOST_ITERATIONS) {
                return "Iterative proportional fitting did not converge within " +
                       std::to_string(MOST_ITERATIONS) + " iterations";
            }
            return std::string(NO_CONVERGENCE_TEXT);
        // The remaining statuses show their number, which is the enumerator's value.
        default:
            return "System error " + count_text(static_cast<int>(status), 3);
    }
}

/// Says why the search stopped and, where it had come to a model, shows that one, which is not
/// called the best.
void report_stop(SearchStatus status, const ModelSearch& search, const FitSettings& settings) {
    // A user who broke the search off needs no message. A full log without any best model gets the
    // message on misspecified models instead, on the screen only.
    if (status == SearchStatus::stopped) return;
    if (status == SearchStatus::log_full && !search.best()) return refuse_misspecified_model();
    // A model is shown only for these two endings. After a fit that did not converge or a system
    // error none is named, even if the search holds one.
    const bool names_model =
        (status == SearchStatus::no_space || status == SearchStatus::log_full) && search.best();
    const std::string text = stop_text(status, search, settings);
    // The screen's line would pass the right margin of the page.
    const std::string listed = status == SearchStatus::not_converged
                                   ? "The search stopped: a fit did not converge."
                                   : text;
    print_search_stop(listed, names_model ? search.best() : std::nullopt);
    // In place of all the search showed, which may have called a model the best initial one.
    if (names_model) draw_tested_model(INITIAL_MODEL_ROW, "Model reached:", *search.best());
    // The note row and the rows from MESSAGE_ROW on lie outside what draw_tested_model clears, so
    // they are cleared here before the message is written.
    clear_note(SELECTION_NOTE_ROW);
    con_clear_to_bottom(MESSAGE_ROW);
    con_put_text(MESSAGE_ROW, 1, text);
    con_beep();
    con_wait_key_prompt(MESSAGE_ROW + 1, 1);
}

// The formula is replaced in either case: by the model's own text, or by a blank one when
// format_model_formula returns nothing. The note on the screen follows the same test, so it offers
// option M only when the formula holds the model.
void report_best_model(const TestedModel& best, ModelFormula& formula) {
    const std::optional<ModelFormula> offered = format_model_formula(best.model);
    formula = offered.value_or(ModelFormula{});
    // Takes the rows where the last "Current Model:" stood.
    draw_tested_model(CURRENT_MODEL_ROW, "Best Model:", best);
    print_final_model("Best Model:", best);
    con_put_text(
        MESSAGE_ROW + 1, 1,
        offered ? "NOTE:  Use option M from MODEL SPECIFICATION menu to further evaluate model."
                : "NOTE:  This model is too long for option M; the formula has been left blank.");
    draw_note(SELECTION_NOTE_ROW, " Press any key to continue ");
    con_read_key();
}

}  // namespace

bool llm_select_best_model(const LoglinTable& table, const FitSettings& settings,
                           ModelFormula& formula) {
    const HelpPage help(SELECTION_HELP);
    const std::optional<SelectionOptions> options = ask_selection_options(table, formula);
    if (!options) return false;
    // SearchDisplay::cycle_finished reads this flag, and one left set by an earlier break would
    // end the search at its first cycle. It is cleared before anything is listed, so that a break
    // asked for during the listing still counts.
    con_user_stop_flag() = false;
    print_selection_options(*options, settings.delta);
    ModelSearch search(table.counts, settings, options->levels, options->start);
    SearchStatus status = run_search(search, table);
    // can_continue is tested first, so a run that cannot be resumed ends the loop without a
    // question.
    while (can_continue(status) && wants_to_continue()) {
        status = run_search(search, table);
    }
    // Past this test a best model is certain to exist, which the dereference below relies on.
    if (status != SearchStatus::found || !search.best()) {
        report_stop(status, search, settings);
        return false;
    }
    report_best_model(*search.best(), formula);
    return true;
}

}  // namespace zem::loglinear
