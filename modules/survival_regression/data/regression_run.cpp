/*
 * Runs the estimation and keeps the user informed while it goes on. srg_run_regression hands
 * srg_estimate four callbacks: one reads the sample, one shows the stage, one shows an iteration
 * and checks for a break, and one asks whether to go on at the iteration limit. When the
 * estimation returns, its outcome is reported in the message rows, and the caller gets it
 * unchanged.
 */
#include "modules/survival_regression/data/regression_run.hpp"

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/output/listing/listing.hpp"
#include "modules/survival_regression/data/iteration_window.hpp"
#include "modules/survival_regression/data/regression_pass.hpp"
#include "modules/survival_regression/data/status_messages.hpp"
#include "modules/survival_regression/setup/model_display.hpp"
#include "modules/survival_regression/setup/options_screen.hpp"

namespace zem::regression {
namespace {

constexpr int PROGRESS_ROW = 13;

void show_message(std::string_view text, Colour colour) {
    con_clear_to_bottom(MESSAGE_ROW);
    con_put_text(MESSAGE_ROW, 1, text, colour);
    con_refresh();
}

void report_substitutions(const Sample& sample, bool in_listing) {
    const std::string count = con_format_integer(sample.substitutions, 6);
    draw_hint(OPTIONS_HINT_ROW,
              " Substituting missing data with means; number of substitutions: " + count);
    if (in_listing)
        out_print_line(" Overall, " + count + " missing data values were substituted by means");
}

Outcome<Sample> read_sample(const Settings& settings, std::optional<int> stratum) {
    clear_iteration_window();
    draw_hint(OPTIONS_HINT_ROW, " Reading data file ... ");
    Outcome<Sample> outcome =
        srg_read_regression_data(settings, stratum, {.progress_row = PROGRESS_ROW});
    draw_hint(OPTIONS_HINT_ROW, "");
    const auto* sample = std::get_if<Sample>(&outcome);
    if (sample && settings.regression.missing_data == MissingData::mean_substitution) {
        // In the pass of a single stratum the substitutions show on the screen only; the listing
        // takes the count of the pooled pass.
        report_substitutions(*sample, !stratum);
    }
    // Listed for the pooled pass alone, or the same cases would appear in the listing once for
    // their stratum and again overall.
    if (sample && sample->invalid_times > 0 && !stratum) {
        out_print_line(" NOTE: " + con_format_integer(sample->invalid_times, 6) +
                       " cases with invalid (e.g., zero) survival times were ignored");
    }
    return outcome;
}

// The fitting stage alone reopens the window, so a new fit starts with empty rows, while the other
// stages change just the message.
void show_stage(EstimationStage stage, const RegressionSettings& regression) {
    if (stage == EstimationStage::fitting) {
        open_iteration_window(regression);
        if (has_sigma(regression.model)) {
            show_message(" Preparing data for analysis ... ", Colour::prompt);
        } else if (regression.model == RegressionModel::cox) {
            // The Cox fit sorts the cases by time before its first iteration.
            show_message(" Sorting ... ", Colour::prompt);
        }
    } else if (stage == EstimationStage::log_likelihood) {
        show_message("Computing Log-Likelihood ...", Colour::prompt);
    } else if (stage == EstimationStage::converged) {
        show_message("Estimation process converged", Colour::normal);
    } else if (has_sigma(regression.model)) {
        // A stage other than the three above is announced as the null model, and only for models
        // with a sigma; for others the message stays as it was.
        show_message("Estimating null model ...", Colour::prompt);
    }
}

// At the first Cox iteration the sorting message is removed, since the sort is over by then. The
// result is false once the user has asked for a break.
bool follow_iteration(const Iteration& iteration, RegressionModel model) {
    if (model == RegressionModel::cox && iteration.number == 1) con_clear_to_bottom(MESSAGE_ROW);
    show_iteration(iteration);
    return !con_check_break();
}

bool ask_to_resume(const RegressionSettings& regression) {
    show_message(status_message(RegressionStatus::iteration_limit), Colour::message);
    // Any answer but yes declines. On yes the window is opened afresh, with empty rows for the
    // further iterations.
    if (con_ask_yes_no() != Answer::yes) return false;
    open_iteration_window(regression);
    return true;
}

bool stopped_at_the_limit(RegressionStatus status) {
    return status == RegressionStatus::iteration_limit ||
           status == RegressionStatus::exponential_iteration_limit;
}

/// The listing holds no results then, so it says why.
void note_stop(const Failure& failure, const RegressionSettings& regression, int last_iteration) {
    std::string note =
        " Estimation stopped at the iteration limit, not converged; last iteration: " +
        std::to_string(last_iteration);
    if (const std::string stratum = stratum_text(failure, regression.strata); !stratum.empty()) {
        note += " (" + stratum + ")";
    }
    out_print_line(note);
}

void report_failure(const Failure& failure, const RegressionSettings& regression,
                    int last_iteration) {
    // The note goes to the listing before the early return, so a declined resume is on record too.
    // The exponential limit goes on to the message and the key prompt.
    if (stopped_at_the_limit(failure.status)) note_stop(failure, regression, last_iteration);
    // At the iteration limit the user has just declined to go on.
    if (failure.status == RegressionStatus::iteration_limit) return;
    const std::string text = failure_text(failure, regression);
    show_message(text, Colour::message);
    // Pads the message to the full width of the screen in its colour; a break has no text and
    // leaves the row blank.
    if (!text.empty())
        con_write_text(std::string(SCREEN_COLUMNS - text.size(), ' '), Colour::message);
    con_beep();
    std::string stratum = stratum_text(failure, regression.strata);
    if (!stratum.empty()) stratum = "In " + stratum + ";";
    con_put_text(MESSAGE_ROW + 1, 1, stratum);
    // The prompt leaves one blank after the stratum: "In stratum GROUP = 4 (male);" has 28
    // characters, so the prompt starts at column 30.
    con_wait_key_prompt(MESSAGE_ROW + 1,
                        stratum.empty() ? 1 : static_cast<int>(stratum.size()) + 2);
}

void report_success(const Sample& sample) {
    if (sample.invalid_times == 0) return con_wait_key_prompt(MESSAGE_ROW + 1, 1);
    // Column 29 follows the 28 characters of "Estimation process converged", so a change to that
    // text means moving this one.
    con_put_text(MESSAGE_ROW, 29, ".  NOTE: Some invalid (e.g., zero) survival");
    con_put_text(MESSAGE_ROW + 1, 1, "times were encountered and ignored. ");
    con_play_tones();
    con_wait_key_prompt(MESSAGE_ROW + 1, 37);
}

}  // namespace

Outcome<RegressionResult> srg_run_regression(const Settings& settings) {
    const RegressionSettings& regression = settings.regression;
    // Kept for the report of a failure; it stays 0 when the estimation fails before its first
    // iteration.
    int last_iteration = 0;
    Outcome<RegressionResult> outcome = srg_estimate(
        {.model = regression.model,
         .options = regression.options,
         .start_values = regression.start_values,
         .strata = regression.strata.on ? regression.strata.codes : std::vector<int>{}},
        {.read_sample = [&](std::optional<int> stratum) { return read_sample(settings, stratum); },
         .on_stage = [&](EstimationStage stage) { show_stage(stage, regression); },
         .on_iteration =
             [&](const Iteration& iteration) {
                 last_iteration = iteration.number;
                 return follow_iteration(iteration, regression.model);
             },
         .should_resume = [&] { return ask_to_resume(regression); }});
    if (const auto* result = std::get_if<RegressionResult>(&outcome)) {
        report_success(result->sample);
    } else {
        report_failure(std::get<Failure>(outcome), regression, last_iteration);
    }
    return outcome;
}

}  // namespace zem::regression
