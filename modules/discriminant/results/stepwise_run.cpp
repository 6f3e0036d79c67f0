/*
 * Drives one stepwise run, alternating between taking steps and showing the results menu. The
 * menu's context is set up once, before the first step, and refers to the run's model, so the run
 * has to outlive it. The loop ends on a break, on a failure, when the user leaves the menu, or
 * when the results of a finished run have been accepted.
 */
#include "modules/discriminant/results/stepwise_run.hpp"

#include <algorithm>
#include <string_view>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/screen/frames.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/progress_bar.hpp"
#include "framework/data/files/data_file.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/results/step_menu.hpp"
#include "modules/discriminant/stats/stepwise.hpp"

namespace zem::discriminant {
namespace {

// The ill-conditioned case leaves the switch for the last return, which also serves any value
// without a case of its own.
std::string_view message_of(StepFailure failure) {
    switch (failure) {
        case StepFailure::below_tolerance:
            return " Minimum tolerance less than specified limit ";
        case StepFailure::single_group:
            return " At least two groups are needed ";
        case StepFailure::ill_conditioned:
            break;
    }
    return " Matrix ill conditioned; cannot be inverted ";
}

// No key is awaited here; the box of the next step is drawn over this one at the same place.
void dsc_show_step_box(const Step& step, const Labels& labels) {
    constexpr Rect BOX{.row = 13, .column = 13, .width = 54, .height = 3};
    const bool entering = step.action == StepAction::enter;
    con_fill_rect(BOX);
    con_draw_frame(BOX, FrameStyle::single_line);
    con_put_text(BOX.row + 1, BOX.column + 1,
                 entering ? " Entering variable: " : " Removing variable: ");
    con_write_text(padded(labels.variables[step.variable], SHORT_NAME_LENGTH), Colour::value);
    con_write_text(entering ? "; F to enter: " : "; F to remove: ");
    con_write_text(con_format_real_auto(step.test.f, {.width = 9}), Colour::value);
    con_refresh();
}

/// Takes steps until there are results to show, or the run fails. False after a break.
bool advance_to_results(StepwiseRun& run, const Labels& labels, bool each_step) {
    constexpr int PROGRESS_ROW = 18;
    const int selected = run.variables_selected();
    // This limit only scales the progress bar. With 20 variables selected, a step option of 8
    // gives a bar of 8, but an option of 1 gives a bar of 20.
    const int limit = std::min(run.options().steps, selected);
    ProgressBar progress(limit < 2 ? selected : limit, PROGRESS_ROW);
    while (!run.finished()) {
        progress.advance(run.step_number());
        // Asked between steps, before the next one is started.
        if (con_check_break()) return false;
        if (const std::optional<Step> step = run.advance()) dsc_show_step_box(*step, labels);
        // With results at each step, one step is enough to return to the menu, except while the
        // run is still filling its model; those steps pass without a stop.
        if (each_step && !run.filling_model()) break;
    }
    return true;
}

}  // namespace

void dsc_run_stepwise(Settings& settings, const Labels& labels, const GroupStatistics& data) {
    constexpr Position NOTE_AT{13, 6};
    con_put_field(NOTE_AT.row, NOTE_AT.column, NOTE_WIDTH);
    con_show_status_text(NOTE_AT.row, NOTE_AT.column, " Initializing Analysis ...");
    const bool each_step = settings.options.results_at_each_step;
    StepwiseRun run(data, settings.options.run);
    const StepContext context{
        .spec = settings.spec, .labels = labels, .model = run.model(), .choices = settings.choices};
    const auto user_goes_on = [&] {
        return dsc_show_step_results(run, context) == MenuEnd::accepted;
    };

    // Such a forward run shows its menu before any step is taken, and leaving it there ends the
    // run.
    if (each_step && run.options().method == Method::forward && !user_goes_on()) return;
    // The menu comes before the test for a finished run, so the results of the last step are shown
    // too.
    do {
        if (!advance_to_results(run, labels, each_step)) return;
        // A failure is reported in place of the menu, so no results are offered for that run.
        if (const auto failure = run.failure()) return refuse(message_of(*failure));
    } while (user_goes_on() && !run.finished());
}

}  // namespace zem::discriminant
