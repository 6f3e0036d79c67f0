/*
 * Checks what the data pass makes of a file: group sizes and means under weights, missing values
 * and inexact group codes, and the messages with which it refuses data. Some tests call
 * dsc_read_data directly, while those that need screens go through analyse, which also demands
 * that all typed keys are used.
 */
#include "modules/discriminant/data/data_pass.hpp"

#include <string>

#include "framework/console/keys/break_check.hpp"
#include "module_test.hpp"

namespace zem::discriminant {
namespace {

using testing::ElementsAre;

using DataPass = ModuleTest;

TEST_F(DataPass, CountsCopiesOfTheCompleteCasesInTheGroups) {
    define_small();
    EXPECT_THAT(dsc_read_data(settings.spec).value().group_sizes, ElementsAre(3, 3));
    weight_by(4);
    const GroupStatistics data = dsc_read_data(settings.spec).value();
    // Case 2 counts three times and cases 1 and 3 once, as the mean of Y confirms: (1 + 3 * 4 + 1)
    // / 5. Rounding or truncating each of the weights 2.5 and 1.9 by itself would not give 3 and
    // 1.
    EXPECT_THAT(data.group_sizes, ElementsAre(5, 3));
    EXPECT_DOUBLE_EQ(data.group_means(0, 1), 14.0 / 5);
}

// A group code a last bit off its whole number, in the units of either size of file, is that
// code; 1.5 is none.
TEST_F(DataPass, TakesAGroupCodeALastBitOffAsItsCode) {
    // These are the neighbours of 1 and 2 in each format, for single precision 1 - 2^-24 and 2 +
    // 2^-22. Truncation would turn the first into 0.
    const struct {
        ValueSize size;
        const char* below_one;
        const char* above_two;
    } files[] = {{ValueSize::single_precision, "0.99999994039535522", "2.0000002384185791"},
                 {ValueSize::double_precision, "0.99999999999999989", "2.0000000000000004"}};
    for (const auto& [size, below_one, above_two] : files) {
        test::write_data_file("DATA.ZEM",
                              "G,X\n1,1\n" + std::string(below_one) + ",2\n1,4\n2,3\n" + above_two +
                                  ",5\n1.5,9\n2,8\n",
                              size);
        define_in("DATA.ZEM", {1, 2}, 1);
        EXPECT_THAT(dsc_read_data(settings.spec).value().group_sizes, ElementsAre(3, 3))
            << below_one;
    }
}

TEST_F(DataPass, SubstitutesTheMeanOfAllCasesInAGroupOrNot) {
    define_small();
    settings.spec.missing_data = MissingData::substitution_by_means;
    // The substitute is the mean of X over all seven cases that have it, the one outside both
    // groups included: 63 / 7 = 9. Group 1 then has (1 + 2 + 3 + 9) / 4 = 3.75.
    EXPECT_DOUBLE_EQ(dsc_read_data(settings.spec).value().group_means(0, 0), (6 + 63.0 / 7) / 4);
}

TEST_F(DataPass, TakesAHugeWeightInOneStep) {
    // Per unit of weight the squares within groups sum to 4 and in total to 5, so lambda is .8.
    // The error df, 4E9 - 2, do not fit a signed 32-bit integer.
    define("G,X,W\n1,1,1E9\n1,3,1E9\n2,2,1E9\n2,4,1E9\n", {1, 2}, 1);
    weight_by(3);
    analyse("<enter>m<enter><esc><esc><esc>");
    EXPECT_TRUE(was_shown("Wilks' Lambda: .8000000 approx. F (  1,3999999998)"));
    EXPECT_TRUE(was_shown("2000000000"));
}

TEST_F(DataPass, RefusesDataThatAllowNoAnalysis) {
    const struct {
        const char* csv;
        const char* message;
    } refusals[] = {
        {"G,X\n1,1\n1,2\n3,1\n", "Zero cell frequency detected"},
        {"G,X\n1,1\n1,2\n2,1\n", " Some group(s) contain only 1 valid case"},
        {"G,X\n1,1\n1,2\n2,5\n2,5\n", " Detected group with zero variance"},
        {"G,X\n1,1\n1,\n2,\n2,\n", "less than 2 valid cases (e.g., variable X"},
        // A value above 1E15 is missing: the mean of 2, 5 and 5 stands in.
        {"G,X\n1,1E200\n1,2\n2,5\n2,5\n", " Detected group with zero variance"},
    };
    for (const auto& [csv, message] : refusals) {
        define(csv, {1, 2}, 1);
        // This has to follow define, which replaces the whole specification.
        settings.spec.missing_data = MissingData::substitution_by_means;
        // The row with 1E200 first shows the note about values above 1E15, which takes a key of
        // its own.
        analyse(std::string_view(csv).find("E200") == std::string_view::npos ? "x" : "xx");
        EXPECT_TRUE(was_shown(message)) << message;
    }
    EXPECT_TRUE(was_shown(" NOTE: 1 case(s) with values above 1E15 were taken as missing. "));
    EXPECT_FALSE(was_shown("variable X)"));
}

TEST_F(DataPass, GivesNoResultsAfterABreak) {
    define_small();
    for (const auto handling :
         {MissingData::casewise_deletion, MissingData::substitution_by_means}) {
        settings.spec.missing_data = handling;
        con_restart_break_polling();
        // The key is planted anew for each run, and the y typed below answers the question that
        // the break raises.
        terminal.plant_key(Key::ctrl_c);
        analyse("y");
    }
    EXPECT_FALSE(was_shown("Defining Discriminant Function Analysis"));
}

TEST_F(DataPass, IsNotStartedForTooLargeADesign) {
    define_small();
    // The length of the list decides, even though it repeats one variable; 66 variables are still
    // analysed in the results tests.
    settings.spec.variables.assign(67, 2);
    analyse("x");
    EXPECT_TRUE(was_shown("Design is too large; try braking it down... "));
}

}  // namespace
}  // namespace zem::discriminant
