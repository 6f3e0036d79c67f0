/*
 * Prints the head of an analysis listing from its specification: the variable list, the grouping
 * variable with its codes, and the treatment of missing data. Nothing is written when summaries
 * are switched off.
 */
#include "modules/discriminant/results/specification_block.hpp"

#include "framework/console/text/number_format.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/listing/result_header.hpp"
#include "modules/common/results/listing_lines.hpp"

namespace zem::discriminant {

void dsc_show_data_specs(const DiscrimSpec& spec) {
    if (!out_prints_summaries()) return;
    out_print_result_header();
    out_print_line("VARIABLE LIST and missing data values:");
    out_skip_lines();
    out_print_variable_list(spec.variables);

    // The optional is read without a test, so the specification must already have its grouping
    // variable.
    const Variable& grouping = dat_variable(*spec.grouping_variable);
    // The count is the number of codes, so it agrees with the list printed below.
    out_print_line(OutputLine("Grouping variable: " + grouping.name)
                       .put(34, con_format_integer(spec.design().groups, 3))
                       .append(" Groups"));
    print_code_list(grouping, spec.codes);
    out_skip_lines();
    out_print_line(spec.missing_data == MissingData::casewise_deletion
                       ? "Missing data are casewise deleted"
                       : "Missing data are substituted by means");
    con_print_selection_header();
}

}  // namespace zem::discriminant
