/*
 * Words the two refusals of a typed table: one names the case and the variable, numbered from 1 in
 * the current file, the other the case that the selection left out.
 */
#include "framework/data/cases/typed_table.hpp"

#include "framework/console/text/text.hpp"

namespace zem {

std::string dat_missing_count_text(std::int64_t case_number, int variable) {
    return " Case " + std::to_string(case_number) + " has no count in V" +
           std::to_string(variable) + " " + std::string(trim(dat_variable(variable).name)) +
           "; a typed table needs every count.";
}

std::string dat_passed_over_text(std::int64_t case_number) {
    return " The case selection leaves out case " + std::to_string(case_number) +
           "; a typed table needs every case.";
}

}  // namespace zem
