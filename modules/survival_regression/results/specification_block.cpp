/*
 * Writes the head of an analysis to the listing: the variables with their missing values, the
 * times and censoring codes, and then the case selection and weighting in force. One public
 * function picks the block for regression or life table and adds the shared options behind it. The
 * settings are only read, while selection and weight come from the state of the current data file.
 * Nothing is printed when the report style leaves summaries out.
 */
#include "modules/survival_regression/results/specification_block.hpp"

#include <algorithm>
#include <iterator>

#include "framework/console/session/session_state.hpp"
#include "framework/console/text/number_format.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/listing/result_header.hpp"
#include "modules/common/results/listing_lines.hpp"
#include "modules/survival/life_table/results/specification_lines.hpp"

namespace zem::regression {
namespace {

// Handed over by both analyses, so that times computed from dates are announced in the same words.
constexpr std::string_view DATES_HEADING =
    "Survival times computed from dates (MM-DD-YY; at entry and termination)";

void print_variables(std::span<const int> variables) {
    out_print_line("VARIABLE LIST and missing data values:");
    out_skip_lines();
    out_print_variable_list(variables);
}

// Needs a chosen variable and is therefore called only when stratification is on. The number of
// groups is the number of codes.
void print_strata(const Stratification& strata) {
    const Variable& variable = dat_variable(strata.variable);
    out_skip_lines();
    out_print_line(OutputLine("Stratified analysis by variable: " + variable.name)
                       .put(54, con_format_integer(std::ssize(strata.codes), 3))
                       .append(" Groups "));
    print_code_list(variable, strata.codes);
}

void print_regression(const survival::TimeSettings& times, const RegressionSettings& regression) {
    // A copy, since the time and strata variables are added for the variable list only. The
    // independent variable list below must still show the predictors alone.
    std::vector<int> variables = regression.predictors;
    std::ranges::copy(survival::variables_of(times), std::back_inserter(variables));
    if (regression.strata.on) variables.push_back(regression.strata.variable);

    out_skip_lines();
    print_variables(variables);
    print_name_list("Independent variable list:", 28, regression.predictors);
    out_skip_lines();
    survival::print_times_and_censoring(times, DATES_HEADING);
    if (regression.strata.on) print_strata(regression.strata);
}

void print_life_table(const survival::TimeSettings& times,
                      const survival::LifeTableSettings& life_table) {
    out_skip_lines(2);
    print_variables(survival::variables_of(times, life_table));
    // Raw input has times and censoring codes for single cases. Other input is an existing table,
    // described by its own lines.
    if (life_table.input == survival::InputKind::raw) {
        survival::print_times_and_censoring(times, DATES_HEADING);
    } else {
        survival::print_table_input(life_table);
    }
}

void print_condition(const SelectionCondition& condition) {
    // A condition changed since it was read no longer matches the file, so the file name is given
    // only for an unchanged one.
    if (condition.changed) {
        out_print_line("current case selection condition is: ");
    } else {
        out_print_line(OutputLine("case select condition read from file:")
                           .put(40, con_session().selection_file_name));
    }
    out_print_line(condition.include ? "INCLUDE if:" : "EXCLUDE if:");
    // The padding gives the text its full length, so that substr can start at the second line even
    // for a short condition. Without it, a start beyond the end of the text would throw. A short
    // condition thus leaves the second line blank.
    const std::string text = padded(condition.text, CONDITION_LENGTH);
    for (const int start : {0, CONDITION_LINE_LENGTH}) {
        out_print_line(OutputLine().put(3, text.substr(start, CONDITION_LINE_LENGTH)));
    }
    out_skip_lines();
}

void srg_print_selection_options() {
    // Keeps the heading from standing alone when neither a selection nor a weight is active.
    if (!dat_selection_active() && !dat_weight().on) return;
    out_print_line("OPTIONS:");
    out_skip_lines();
    if (dat_selection_active()) print_condition(dat_selection());
    if (dat_weight().on) {
        print_variable_line("Cases", 7, dat_weight().variable);
        out_skip_lines();
    }
}

}  // namespace

void srg_print_specification(const Settings& settings) {
    if (!out_prints_summaries()) return;
    out_print_result_header();
    if (settings.analysis == Analysis::regression) {
        print_regression(settings.times, settings.regression);
    } else {
        print_life_table(settings.times, settings.life_table);
    }
    // The options follow either analysis, since selection and weight apply to the file and not to
    // one method.
    out_skip_lines();
    srg_print_selection_options();
}

}  // namespace zem::regression
