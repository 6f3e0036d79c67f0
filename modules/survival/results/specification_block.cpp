/*
 * Prints the head of an analysis listing: the result header, the variables used, how the input is
 * read, and the selection header at the end. If summaries are switched off, it prints nothing. A
 * life table whose input is already a table takes a path of its own, and the other cases share the
 * path for raw data, which adds the grouping only when there are codes.
 */
#include "modules/survival/results/specification_block.hpp"

#include <array>

#include "framework/data/cases/current_file.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/listing/result_header.hpp"
#include "modules/common/results/listing_lines.hpp"
#include "modules/survival/data/samples.hpp"
#include "modules/survival/life_table/results/specification_lines.hpp"

namespace zem::survival {
namespace {

void print_variables(std::span<const int> variables) {
    out_skip_lines();
    out_print_line("VARIABLE  LIST  and missing data values:");
    out_skip_lines();
    out_print_variable_list(variables);
    out_skip_lines();
}

// For two samples the codes are read by position without a check, so there must be at least two.
// Position decides the name: with codes 5 and 3, it is 5 that is marked as Group 1.
void print_grouping(const Grouping& grouping, Analysis analysis) {
    const Variable& variable = dat_variable(grouping.variable);
    out_skip_lines();
    print_variable_line("Variable with group codes: ", 28, grouping.variable);
    if (analysis == Analysis::two_samples) {
        print_described_codes(variable, std::array{DescribedCode{grouping.codes[0], "(Group 1)"},
                                                   DescribedCode{grouping.codes[1], "(Group 2)"}});
    } else {
        print_code_list(variable, grouping.codes);
    }
}

void print_raw_input(const Settings& settings) {
    const Grouping grouping = grouping_of(settings);
    std::vector<int> variables = variables_of(settings.times);
    // Empty codes mean that the analysis has no groups. The same test is made again below, so that
    // the grouping variable is listed exactly when its codes are described.
    if (!grouping.codes.empty()) variables.push_back(grouping.variable);
    print_variables(variables);
    print_times_and_censoring(settings.times, "Survival times computed from dates (MM-DD-YY) ");
    if (!grouping.codes.empty()) print_grouping(grouping, settings.analysis);
}

}  // namespace

void sur_print_spec_block(const Settings& settings) {
    if (!out_prints_summaries()) return;
    out_print_result_header();
    // The life table settings are present whatever the analysis is, so the kind of input counts
    // only when life tables are the analysis chosen.
    if (settings.analysis == Analysis::life_tables &&
        settings.life_table.input == InputKind::table) {
        print_variables(variables_of(settings.times, settings.life_table));
        print_table_input(settings.life_table);
    } else {
        print_raw_input(settings);
    }
    out_skip_lines();
    con_print_selection_header();
}

}  // namespace zem::survival
