#include "modules/loglinear/results/model_selection.hpp"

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

constexpr int MESSAGE_ROW = 24;

SearchStatus run_search(ModelSearch& search, const LoglinTable& table) {
    SearchDisplay display(table, search.starts_automatically());
    const SearchStatus status = search.llm_search_best_model(display);
    display.run_ended(status);
    return status;
}

/// The listing goes on with a new page, whatever the answer.
bool wants_to_continue() {
    con_put_text(MESSAGE_ROW, 1, "The best fitting model has not yet been found; continue? ");
    const bool continues = con_ask_yes_no() == Answer::yes;
    con_clear_to_bottom(MESSAGE_ROW);
    if (out_prints_summaries()) {
        out_print_result_header();
        if (continues) out_skip_lines();
    }
    return continues;
}

void report_failure(SearchStatus status) {
    con_put_text(MESSAGE_ROW, 1,
                 status == SearchStatus::not_converged
                     ? "Iterative proportional fitting did not converge; increase max. no. of "
                       "iterations"
                     : "System error " + count_text(static_cast<int>(status), 3));
    con_beep();
    con_wait_key_prompt(MESSAGE_ROW + 1, 1);
}

void report_best_model(const TestedModel& best, ModelFormula& formula) {
    const std::optional<ModelFormula> offered = format_model_formula(best.model);
    formula = offered.value_or(ModelFormula{});
    draw_tested_model(CURRENT_MODEL_ROW, "Best Model:", best);
    print_best_model(best);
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
    con_user_stop_flag() = false;
    print_selection_options(*options, settings.delta);
    ModelSearch search(table.counts, settings, options->levels, options->start);
    SearchStatus status = run_search(search, table);
    while (is_unfinished(status) && wants_to_continue()) {
        status = run_search(search, table);
    }
    if (status != SearchStatus::found && !is_unfinished(status)) {
        if (status != SearchStatus::stopped) report_failure(status);
        return false;
    }
    if (!search.best()) {
        refuse_misspecified_model();
        return false;
    }
    report_best_model(*search.best(), formula);
    return true;
}

}  // namespace zem::loglinear
