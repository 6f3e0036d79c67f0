/*
 * Compares the printed lines for variable names and codes with exact text, since both the line
 * breaks and the column positions matter.
 */
#include "modules/common/results/listing_lines.hpp"

#include "tests/support/patients.hpp"

namespace zem {
namespace {

using ListingLines = test::PatientsTest;
using testing::HasSubstr;

TEST_F(ListingLines, CodesGoFiveToALine) {
    start_listing();
    // The last digits of the codes stand 14 columns apart, so -40 and 600 grow to the left; the
    // sixth code starts a new line under the first.
    print_code_list(dat_variable(SEX), std::vector{1, 2, 3, -40, 5, 600});
    EXPECT_THAT(listing(), HasSubstr(" Codes:    1=MALE        2=FEMALE      3           -40"
                                     "             5\n"
                                     "         600\n"));
}

TEST_F(ListingLines, NamesContinueAtColumnNine) {
    start_listing();
    // The heading takes 26 characters and the first name starts in column 28. Repeated variables
    // are printed again, not merged.
    print_name_list("Independent variable list:", 28, std::vector{1, 2, 3, 4, 1, 2, 3});
    EXPECT_THAT(listing(),
                HasSubstr("Independent variable list: ID       DOSE     SEX      AGE      ID\n"
                          "        DOSE     SEX\n"));
}

TEST_F(ListingLines, ADescriptionFollowsTheTextValueOrTheBareCode) {
    start_listing();
    const DescribedCode codes[] = {{7, "(Group 1)"}, {-100, "(Group 2)"}};
    print_described_codes(dat_variable(DOSE), codes);
    EXPECT_THAT(listing(), HasSubstr(" Codes:    7 = HIGH      (Group 1)\n"
                                     "        -100  (Group 2)\n"));
}

}  // namespace
}  // namespace zem
