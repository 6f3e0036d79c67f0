/*
 * Edits a window of start values with scripted keys and checks the values returned, the mode and
 * the screen. Two questions come first: y at the second asks for one value for all entries, n
 * leads through them one by one. Entries that are not retyped must come back bit for bit, whatever
 * was shown on screen.
 */
#include "modules/common/dialogs/variable_values.hpp"

#include "framework/console/screen/screen.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class VariableValues : public test::ScreenTest {
protected:
    // Builds entries with the values 1/7, 2/7 and so on. These have no short decimal form, so a
    // value read back from its rounded display would differ from the original. The common value
    // 1/3 serves the same purpose.
    EditedValues edit(int count, std::string_view keys) {
        ValueWindow window{.first_row = 10, .title = "Start Values", .common_value = 1.0 / 3};
        for (int i = 1; i <= count; ++i) {
            window.entries.push_back({i, "VAR" + std::to_string(i), i / 7.0});
        }
        type(keys);
        EditedValues result = srg_edit_variable_values(window);
        EXPECT_TRUE(all_keys_used());
        return result;
    }
};

TEST_F(VariableValues, EscapingChangesNeitherTheValuesNorTheScreen) {
    con_put_text(12, 5, "underneath");
    const std::string before = screen();
    // A 9 is typed as the common value and then given up with Esc, so it must reach neither the
    // values nor the mode.
    const EditedValues result = edit(2, "n<esc>Ny9<esc><esc>");
    EXPECT_THAT(result.values, ElementsAre(1 / 7.0, 2 / 7.0));
    EXPECT_EQ(result.mode, ValueMode::unchanged);
    EXPECT_TRUE(result.escaped);
    EXPECT_TRUE(was_shown("Variable List and Start Values"));
    EXPECT_EQ(screen(), before);
}

TEST_F(VariableValues, ACommonValueGoesToAll) {
    const EditedValues result = edit(3, " y.5<enter><enter>");
    EXPECT_THAT(result.values, ElementsAre(0.5, 0.5, 0.5));
    EXPECT_EQ(result.mode, ValueMode::common);
    EXPECT_FALSE(result.escaped);
    EXPECT_THAT(screens().back(), HasSubstr("  3 - VAR3    : .500000"));
    // Enter at the common value takes the 1/3 offered, in full precision.
    EXPECT_THAT(edit(3, "ny<enter><enter>").values, Each(1.0 / 3));
}

TEST_F(VariableValues, TypingInTurnKeepsEveryDigitOfTheOthers) {
    // Enter keeps the first value, -90000 replaces the second, and Esc drops the 5 typed for the
    // third, which stays 3/7.
    const EditedValues result = edit(4, "nn<enter>-90000<enter>5<esc><enter>");
    EXPECT_THAT(result.values, ElementsAre(1 / 7.0, -90000, 3 / 7.0, 4 / 7.0));
    EXPECT_EQ(result.mode, ValueMode::one_by_one);
}

TEST_F(VariableValues, TheFortyNinthEntryIsOnASecondPage) {
    // The first page holds 48 entries. F1 turns to the second page and, pressed again, back to the
    // first.
    edit(49, "<f1><f1><enter>");
    EXPECT_THAT(screens()[0], HasSubstr("VAR48"));
    EXPECT_THAT(screens()[0], HasSubstr("F1 - review"));
    EXPECT_THAT(screens()[0], Not(HasSubstr("VAR49")));
    EXPECT_THAT(screens()[1], HasSubstr("VAR49"));
    EXPECT_EQ(screens()[2], screens()[0]);

    std::string keys = "nn";
    // One Enter for each entry of the first page leads to entry 49 on the next.
    for (int i = 0; i < 48; ++i)
        keys += "<enter>";
    EXPECT_EQ(edit(49, keys + "2<enter><enter>").values.back(), 2);
    EXPECT_THAT(screens().back(), HasSubstr(" 49 - VAR49   : 2.00000"));
}

TEST(ValueDecimals, LeaveRoomForTheDigitsAndTheSign) {
    // 123.4 is written with four decimals as 123.4000, 2000000 has no room for any, and a negative
    // fraction gives up a place to its sign.
    const std::pair<double, int> cases[] = {{123.4, 4}, {-5, 5},      {-0.5, 5},
                                            {0, 6},     {2000000, 0}, {0.05, 7}};
    for (const auto& [value, decimals] : cases)
        EXPECT_EQ(srg_value_decimals(value), decimals);
}

}  // namespace
}  // namespace zem
