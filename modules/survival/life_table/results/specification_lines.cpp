/*
 * Turns the settings of an analysis into variable lists and printed specification lines. Only the
 * two-argument variables_of looks at the input kind; the print functions leave that choice to
 * their caller.
 */
#include "modules/survival/life_table/results/specification_lines.hpp"

#include "modules/common/results/survival_lines.hpp"

namespace zem::survival {
namespace {

// Throws std::bad_optional_access while no table variables are chosen, so for a table this must
// run after the choice. The result keeps the order lower limits, withdrawn, dying.
std::vector<int> table_variables_of(const LifeTableSettings& settings) {
    const TableVariables& table = settings.table_variables.value();
    return {table.lower_limit, table.withdrawn, table.dying};
}

}  // namespace

std::vector<int> variables_of(const TimeSettings& times) {
    std::vector<int> variables = times.variables;
    variables.push_back(times.censoring_variable);
    return variables;
}

std::vector<int> variables_of(const TimeSettings& times, const LifeTableSettings& settings) {
    return settings.input == InputKind::raw ? variables_of(times) : table_variables_of(settings);
}

void print_times_and_censoring(const TimeSettings& times, std::string_view dates_heading) {
    print_time_variables(times.variables, dates_heading);
    print_censoring_variable(times.censoring_variable, times.codes.complete, times.codes.censored);
}

void print_table_input(const LifeTableSettings& settings) {
    zem::print_table_input(table_variables_of(settings), settings.entering);
}

}  // namespace zem::survival
