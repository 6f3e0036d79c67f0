/*
 * Prints the opening part of a listing: the variables with their missing data values, the
 * selection header and, if there are independent variables, the codes of each between factor.
 * Nothing is printed unless summaries are.
 */
#include "modules/anova/results/variable_listing.hpp"

#include "framework/console/text/number_format.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/result_header.hpp"

namespace zem::anova {
namespace {

// Prints one line for each code. The name and the number of levels stand on the first line only,
// because the line is emptied after printing; later lines carry just the level, counted from 1,
// and its code. A factor without codes prints nothing.
void print_codes(const Factor& factor) {
    OutputLine line(factor.name);
    line.put(13, "Number of Levels: ").append(con_format_integer(std::ssize(factor.codes), 3));
    line.put(40, "Codes:  ");
    int level = 0;
    for (const int code : factor.codes) {
        line.put(48, "level ").append(con_format_integer(++level, 3)).append(":");
        out_print_line(line.append(con_format_integer(code, 4)));
        line = {};
    }
}

}  // namespace

void mnv_show_variable_list(const DesignSettings& stated) {
    if (!out_prints_summaries()) return;
    const std::vector<int>& independents = stated.selection.independents;
    // The list runs in the order dependents, covariates, independents.
    std::vector<int> variables = stated.selection.cell_variables();
    variables.insert(variables.end(), independents.begin(), independents.end());

    out_print_result_header();
    out_skip_lines();
    out_print_line("VARIABLE  LIST and missing data values:");
    out_skip_lines();
    out_print_variable_list(variables);
    out_skip_lines();
    con_print_selection_header();
    out_skip_lines();
    if (independents.empty()) return;
    out_print_line("INDEPENDENT VARIABLES (between groups factors):");
    out_skip_lines();
    for (const Factor& factor : stated.design.between) {
        print_codes(factor);
    }
}

}  // namespace zem::anova
