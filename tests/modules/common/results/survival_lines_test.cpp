/*
 * Checks the lines that describe the date variables and the censoring indicator of a survival
 * analysis.
 */
#include "modules/common/results/survival_lines.hpp"

#include "tests/support/patients.hpp"

namespace zem {
namespace {

using SurvivalLines = test::PatientsTest;
using testing::HasSubstr;

TEST_F(SurvivalLines, DatesAreListedWithTheirRolesBeforeTheCensoringCodes) {
    start_listing();
    // The first three variables are month, day and year of the beginning, the last three those of
    // the end, so variable 4, AGE, is the final year.
    print_time_variables(std::vector{1, 2, 3, 3, 2, 4}, "Dates");
    print_censoring_variable(SEX, 2, 0);
    EXPECT_THAT(listing(),
                HasSubstr("Dates\n"
                          "         Variables: ID        (month; beginning of observation)\n"
                          "                    DOSE      (day;   beginning"));
    // Code 0 has no text value in SEX and is printed bare.
    EXPECT_THAT(listing(), HasSubstr("AGE       (year;  at termination or censoring)\n"
                                     "\n"
                                     "Variable with censoring indicator: SEX\n"
                                     " Codes:    2 = FEMALE    (complete observations)\n"
                                     "           0  (censored observations)\n"));
}

}  // namespace
}  // namespace zem
