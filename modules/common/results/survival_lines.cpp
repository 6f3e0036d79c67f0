/*
 * Writes the opening lines of a survival listing that tell where the input comes from. The
 * functions share no state and print at once, so the order of the calls is the order of the lines.
 * Variables reach them as bare numbers, and the tables of roles below give each number its meaning
 * by position alone.
 */
#include "modules/common/results/survival_lines.hpp"

#include <array>
#include <cassert>
#include <string>

#include "framework/data/cases/current_file.hpp"
#include "framework/output/listing/listing.hpp"
#include "modules/common/results/listing_lines.hpp"

namespace zem {
namespace {

// The position in the span picks the role: variables[3] is printed as the month at termination or
// censoring. Reordering one without the other mislabels the dates.
constexpr auto DATE_ROLES = std::to_array<std::string_view>({
    "(month; beginning of observation)",
    "(day;   beginning of observation)",
    "(year;  beginning of observation)",
    "(month; at termination or censoring)",
    "(day;   at termination or censoring)",
    "(year;  at termination or censoring)",
});

// Padded to one length, 47 characters, so that the colons stand below each other.
constexpr auto TABLE_ROLES = std::to_array<std::string_view>({
    "Lower limits for each time interval; variable: ",
    " No. of individuals withdrawn alive; variable: ",
    "           No. of individuals dying; variable: ",
});

}  // namespace

// One variable holds survival times; any other count is taken for the dates and has to be six.
void print_time_variables(std::span<const int> variables, std::string_view dates_heading) {
    if (variables.size() == 1) {
        print_variable_line("Variable with survival times: ", 31, variables.front());
        return;
    }
    assert(variables.size() == DATE_ROLES.size());
    out_print_line(dates_heading);
    for (std::size_t i = 0; i < DATE_ROLES.size(); ++i) {
        OutputLine line;
        // Only the first of the six lines carries the word; the names and roles keep their columns
        // on all of them.
        if (i == 0) line.put(10, "Variables:");
        out_print_line(line.put(21, dat_variable(variables[i]).name).put(31, DATE_ROLES[i]));
    }
}

void print_censoring_variable(int variable, int complete_code, int censored_code) {
    out_skip_lines();
    print_variable_line("Variable with censoring indicator: ", 36, variable);
    const DescribedCode codes[] = {{complete_code, "(complete observations)"},
                                   {censored_code, "(censored observations)"}};
    print_described_codes(dat_variable(variable), codes);
}

void print_table_input(std::span<const int> variables, std::int64_t entering) {
    assert(variables.size() == TABLE_ROLES.size());
    out_print_line("Input data is a table of survival times");
    out_skip_lines();
    for (std::size_t i = 0; i < TABLE_ROLES.size(); ++i) {
        print_variable_line(TABLE_ROLES[i], 48, variables[i]);
    }
    out_skip_lines();
    out_print_line("Number of individuals entering first interval: " + std::to_string(entering));
}

}  // namespace zem
