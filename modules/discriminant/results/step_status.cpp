/*
 * Builds the lines that tell where a run stands and writes them to the screen or to the listing.
 * Both take their lines from one builder, as pairs of label and value, so a change there reaches
 * both. The screen colours the values, while the listing joins everything into plain text.
 */
#include "modules/discriminant/results/step_status.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/console/screen/screen.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/files/data_file.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/listing/result_header.hpp"
#include "modules/common/results/count_text.hpp"
#include "modules/discriminant/panels.hpp"
#include "modules/discriminant/stats/model.hpp"

namespace zem::discriminant {
namespace {

constexpr std::string_view RESULTS_TITLE = "Discriminant Function Analysis Results";

// Both writers put label and value down one after the other with nothing between them, so spaces,
// brackets and signs belong in the label.
struct LabelledValue {
    std::string label;
    std::string value;
};
using StatusLine = std::vector<LabelledValue>;

// The closing bracket travels in the label of the next piece. For the name " F" with 2 and 40
// degrees of freedom, the labels are " F (", ",", ") = " and "  p < ", followed by 2, 40, the F
// and its p.
void append_test(StatusLine& line, std::string name, const FTest& test) {
    line.push_back({std::move(name) + " (", count_text(test.df.df1, 3)});
    line.push_back({",", count_text(test.df.df2, 5)});
    line.push_back({") = ", figure_text(test.f, 5)});
    const auto p_text = [](std::optional<double> p) { return figure_text(p, 5); };
    // The bound is formatted only when there is a p to read; a missing one goes to the plain
    // formatter as an empty optional.
    line.push_back({"  p < ", test.p ? con_format_bound_above(*test.p, p_text) : p_text(test.p)});
}

StatusLine last_step_line(const Step& step, const Labels& labels) {
    StatusLine line{
        {step.action == StepAction::enter ? "Last variable entered: " : "Last variable removed: ",
         padded(labels.variables[step.variable], SHORT_NAME_LENGTH)}};
    append_test(line, " F", step.test);
    return line;
}

StatusLine lambda_line(const Model& model) {
    StatusLine line{{"Wilks' Lambda: ", figure_text(model.wilks_lambda(), 7)}};
    if (const std::optional<RaoF> rao = model.approximate_f()) {
        // Rao's second degrees of freedom can be fractional and are rounded for display, so 45.6
        // becomes 46. The first is cast, which would cut off a fraction.
        const DegreesOfFreedom df{static_cast<int>(rao->df1), std::llround(rao->df2)};
        append_test(line, " approx. F", {.f = rao->f, .df = df, .p = rao->p});
    }
    return line;
}

// Gives two lines, or three when a step has been taken and the method is not standard. The screen
// layout of the step menu relies on there being no more than three.
std::vector<StatusLine> status_lines(const StepwiseRun& run, const Labels& labels) {
    std::vector<StatusLine> lines;
    lines.push_back({{"Number of variables in the model: ", std::to_string(run.model().size())}});
    const std::optional<Step> step = run.last_step();
    if (step && run.options().method != Method::standard) {
        lines.push_back(last_step_line(*step, labels));
    }
    lines.push_back(lambda_line(run.model()));
    return lines;
}

std::string stepwise_title(const StepwiseRun& run) {
    return "Stepwise Analysis - Step " + std::to_string(run.step_number()) +
           (run.finished() ? " (Final Step)" : "");
}

}  // namespace

std::string step_title(const StepwiseRun& run) {
    if (run.options().method == Method::standard) return std::string(RESULTS_TITLE);
    return stepwise_title(run);
}

void draw_step_status(const StepwiseRun& run, const Labels& labels, int row) {
    for (const StatusLine& line : status_lines(run, labels)) {
        con_set_position(row++, 3);
        for (const auto& [label, value] : line) {
            con_write_text(label);
            con_write_text(value, Colour::value);
        }
    }
}

// The title here names the step for each method, unlike step_title, which gives a standard run the
// plain results title.
void print_step_status(const StepwiseRun& run, const Labels& labels) {
    if (!out_prints_summaries()) return;
    const StepwiseOptions& options = run.options();
    out_print_result_header();
    // A standard run is listed like a stepwise one, with the options as they stand.
    out_print_line(stepwise_title(run));
    out_print_line("F to enter: " + figure_text(options.f_to_enter, 4) +
                   "   F to remove: " + figure_text(options.f_to_remove, 4));
    out_print_line("Min. Tolerance: " + figure_text(options.tolerance, 6));
    out_skip_lines();
    out_print_line(RESULTS_TITLE);
    for (const StatusLine& line : status_lines(run, labels)) {
        OutputLine printed;
        for (const auto& [label, value] : line) {
            printed.append(label).append(value);
        }
        out_print_line(printed);
    }
    out_skip_lines();
}

}  // namespace zem::discriminant
