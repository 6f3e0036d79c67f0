/*
 * Writes the head of the listing for a table: a result header, the variable list, the selection
 * header and one line on the kind of input, in that order. Nothing at all is printed while
 * summaries are off.
 */
#include "modules/loglinear/results/specification.hpp"

#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/listing/result_header.hpp"
#include "modules/common/results/listing_lines.hpp"

namespace zem::loglinear {
namespace {

void print_input_kind(const LoglinSpec& spec) {
    // There is no default case, so a kind added to the enum prints no line until it gets a case
    // here.
    switch (spec.input_kind) {
        case TableInputKind::raw_data:
            out_print_line("Data file contains raw data; frequencies will be computed from data");
            break;
        case TableInputKind::coded_frequencies:
            print_variable_line("Data file contains frequencies in variable: ", 45,
                                spec.frequency_variable);
            break;
        case TableInputKind::cell_frequencies:
            out_print_line("Data file contains frequencies without coding variables");
            break;
    }
}

}  // namespace

void llm_print_specification(const LoglinSpec& spec) {
    if (!out_prints_summaries()) return;
    out_print_result_header();
    out_skip_lines();
    out_print_line("VARIABLE  LIST and missing data values:");
    out_skip_lines();
    // The frequency variable comes last, and only with coded frequencies: variables 3 and 5 with
    // frequency variable 8 are listed as 3, 5, 8.
    out_print_variable_list(spec.all_variables());
    out_skip_lines();
    // A typed count is what it is: no weight applies to it.
    con_print_selection_header(!spec.is_typed());
    print_input_kind(spec);
    out_skip_lines(2);
}

}  // namespace zem::loglinear
