/*
 * Produces a life table and its fitted models from either single cases or a table already counted
 * into intervals. Both kinds of input are brought into CountedInput, so the computation, the error
 * messages and the fitting exist once. Raw cases must be read completely before the intervals can
 * be chosen, since the grid depends on the largest time. A refusal at any stage ends the run with
 * an empty result, whereas a poor fit only gives a warning.
 */
#include <cmath>

#include "modules/survival/life_table/data/life_table_pass.hpp"

#include <utility>
#include <variant>

#include "framework/console/dialog/messages.hpp"
#include "modules/survival/life_table/data/pass_display.hpp"
#include "modules/survival/life_table/data/sample_pass.hpp"
#include "modules/survival/life_table/data/table_pass.hpp"
#include "modules/survival/life_table/setup/life_table_setup.hpp"

namespace zem::survival {
namespace {

// The capacity and the fewest complete cases appear again in the message texts and must be changed
// together with them.
constexpr SampleRules LIFE_TABLE_RULES{
    .capacity = 8000,
    .too_many = " Too many valid datapoints; max no. cases=8000.",
    .fewest_complete = 4,
    .too_few_complete = " Less than 4 uncensored cases; cannot compute life table.",
};

/// Either kind of input, counted into intervals.
struct CountedInput {
    std::vector<IntervalCounts> intervals;
    CensoringCounts counts;
    std::optional<std::int64_t> cases_before_weighting;
};

// Tries the width first when that rule is set. If the width gives no grid for this largest time,
// it beeps, shows the message and goes on with the number of intervals, so the caller gets a grid
// either way.
IntervalGrid choose_grid(double largest, LifeTableSettings& settings) {
    if (settings.interval_rule == IntervalRule::width) {
        if (const auto grid = grid_of_width(largest, settings.interval_width)) return *grid;
        con_beep();
        con_show_error_line(" Invalid number of intervals; step adjusted.");
        // Written to the caller's settings and not to a copy, so the switch outlasts this run.
        settings.interval_rule = IntervalRule::count;
    }
    return grid_of_count(0, largest, settings.interval_count);
}

std::optional<CountedInput> read_raw_input(const TimeSettings& times, LifeTableSettings& settings) {
    // The empty braces stand for no grouping: a life table takes all cases as one sample.
    const auto sample = sur_read_survival_times(times, {}, LIFE_TABLE_RULES, LIFE_TABLE_FRAME);
    if (!sample) return std::nullopt;
    const IntervalGrid grid = choose_grid(largest_time(sample->observations), settings);
    return CountedInput{.intervals = tabulate(sample->observations, grid),
                        .counts = count_censoring(sample->observations),
                        .cases_before_weighting = sample->cases_before_weighting};
}

std::optional<CountedInput> read_table_input(const LifeTableSettings& settings) {
    auto table = sur_read_life_table_input(settings.table_variables.value(), LIFE_TABLE_FRAME);
    if (!table) return std::nullopt;
    // The counts of the header are whole; the table keeps a fractional count as it was typed.
    const std::int64_t withdrawn = std::llround(table->withdrawn);
    // With 100 entering and 7.6 withdrawn, 8 count as censored and 92 as complete. Taking the
    // difference from the rounded number keeps the two adding up to those entering. The number of
    // cases before weighting stays empty, as no cases were read.
    return CountedInput{
        .intervals = std::move(table->intervals),
        .counts = {.complete = settings.entering - withdrawn, .censored = withdrawn}};
}

// Any error other than no_intervals gets the second text, so a new kind of error needs its own
// branch here.
std::string_view message_of(LifeTableError error) {
    return error == LifeTableError::no_intervals
               ? " Number of intervals less or equal zero."
               : " Encountered an interval with <= 0 cases alive.";
}

void warn_of_unusable_fits() {
    LIFE_TABLE_FRAME.show_message(
        " At least one model is inadequate because of out-of-range parameter estimates.");
    con_play_tones();
    // Holds the warning on the screen until a key is pressed; the caller goes on to the results
    // straight afterwards.
    con_wait_key_bottom();
}

}  // namespace

std::optional<LifeTableResult> sur_run_life_table(const TimeSettings& times,
                                                  LifeTableSettings& settings) {
    // Only the raw path is given settings that it can change; table input brings its own intervals
    // and needs no grid.
    const std::optional<CountedInput> input = settings.input == InputKind::raw
                                                  ? read_raw_input(times, settings)
                                                  : read_table_input(settings);
    if (!input) return std::nullopt;

    LIFE_TABLE_FRAME.show_hint(" Computing life table ... ");
    // The table starts from everyone who enters, complete and censored cases together.
    const auto computed = sur_compute_life_table(
        input->intervals, static_cast<double>(input->counts.total()), settings.empty_intervals);
    // get_if() gives null when the variant holds a table. This branch has to return before
    // std::get() below, which would throw on an error.
    if (const auto* error = std::get_if<LifeTableError>(&computed)) {
        return refuse_data(LIFE_TABLE_FRAME, message_of(*error));
    }
    const LifeTable& table = std::get<LifeTable>(computed);
    LifeTableResult result{.counts = input->counts,
                           .cases_before_weighting = input->cases_before_weighting,
                           .table = table,
                           .fits = LifeTableFits(table)};
    // The result is returned with the unusable fits still in it, because the life table itself
    // does not depend on them.
    if (!result.fits.all_usable()) warn_of_unusable_fits();
    return result;
}

}  // namespace zem::survival
