/*
 * Drives the group code editor with scripted keys over the patients file and checks the codes
 * returned, the texts left behind and the screens shown. The fixture's texts are handed to the
 * editor on every call and outlive it, so one edit starts with what the previous one left. Codes
 * may be typed, or taken from the data with a star; F1 lists a variable's codes beside its line.
 */
#include "modules/common/dialogs/group_codes.hpp"

#include "framework/console/keys/hot_keys.hpp"
#include "tests/support/patients.hpp"

namespace zem {
namespace {

using testing::HasSubstr;
using testing::Not;
using Codes = std::vector<std::vector<int>>;

class GroupCodes : public test::PatientsTest {
protected:
    // Types the keys first, since the editor reads them while it runs. Leftover keys fail the
    // test, which catches an editor that closes too early.
    std::optional<Codes> edit(const std::vector<int>& variables, std::string_view keys) {
        type(keys);
        auto codes = sur_edit_group_codes({.variables = variables}, texts);
        EXPECT_TRUE(all_keys_used());
        return codes;
    }

    GroupCodeTexts texts;
};

TEST_F(GroupCodes, EnterLeadsToEveryVariableWithoutGroupsAndTheTextsComeBack) {
    const Codes expected{{3, 1}, {5, 6, 7}, {2, 1}};
    // Up from the first line wraps to SEX, which gets 2 1. Enter then leads to ID, still without
    // groups, and Down to DOSE. Results follow the order of the variables, not of the typing.
    EXPECT_EQ(edit({ID, DOSE, SEX}, "<up>2 1<enter>3 1<down>5-7<enter>"), expected);
    EXPECT_TRUE(was_shown("No. of codes:   2"));
    EXPECT_EQ(edit({ID, DOSE, SEX}, "<enter><enter><enter>"), expected);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(GroupCodes, ARefusedLineIsEditedAgainFromTheFault) {
    // A single code is met with MORE? and typing goes on after it. "1 x2" is then refused with the
    // cursor on the x, so Delete leaves "1 2".
    EXPECT_EQ(edit({SEX}, "<enter>1<enter> x2<enter><del><enter>"), (Codes{{1, 2}}));
    EXPECT_TRUE(was_shown("MORE?"));
    EXPECT_TRUE(was_shown(" character"));
    EXPECT_EQ(beeps(), 2);
}

TEST_F(GroupCodes, EscGivesNothingAndRestoresTheHelpPage) {
    const HelpPage page(5);
    EXPECT_EQ(edit({SEX, DOSE}, "1 2<enter><esc>"), std::nullopt);
    EXPECT_EQ(con_help_page_word(), 5);
}

TEST_F(GroupCodes, AStarTakesEachVariablesOwnCodesFromTheData) {
    // The first Enter replaces the star by the codes found, and the second accepts them.
    EXPECT_EQ(edit({DOSE, SEX}, "*<enter><enter>*<enter><enter>"), (Codes{{-2, 1, 7}, {1, 2}}));
    EXPECT_EQ(texts, (GroupCodeTexts{"~2 1 7", "1 2"}));

    // Down takes the codes of the data at once and goes on to the next line.
    texts = {};
    EXPECT_EQ(edit({DOSE, SEX}, "*<down>3 4<enter>"), (Codes{{-2, 1, 7}, {3, 4}}));
}

TEST_F(GroupCodes, AnInterruptedReadingIsTriedAgain) {
    // Both keys are planted before edit types its own, so Ctrl-C is already waiting when the data
    // are read.
    terminal.plant_key(Key::f1);
    terminal.plant_key(Key::ctrl_c);
    EXPECT_EQ(edit({SEX}, "y *<enter><enter>"), (Codes{{1, 2}}));
    EXPECT_TRUE(was_shown("data file processing interrupted ... "));
}

TEST_F(GroupCodes, CodesThatDoNotFitBecomeARange) {
    edit({ID}, "*<enter> <esc>");
    EXPECT_TRUE(was_shown("Too many codes to fit in window; use \"-\" convention"));
    // The text that replaced the star stays in the caller's texts even though the edit ended with
    // Esc.
    EXPECT_EQ(texts.front(), "1-300");
}

TEST_F(GroupCodes, TheReviewStaysBesideTheLineUntilThatIsRead) {
    edit({DOSE, 4}, "<f1><down><f1><esc>");
    // Index n gives the screen after n keys: F1 has opened the review, Down then closes it, and
    // the second F1 opens that of variable 4.
    EXPECT_THAT(screens()[1], HasSubstr("  7 - HIGH"));
    EXPECT_THAT(screens()[2], Not(HasSubstr("HIGH")));
    EXPECT_THAT(screens()[3], HasSubstr("NONE"));
}

TEST_F(GroupCodes, ALongReviewScrollsWithinItsEnds) {
    edit({ID}, "<f1><up><page_down><end><down><esc><esc>");
    // Up at the first code moves nothing, and neither does Down after End: 1 is still in view here
    // and 300 below.
    EXPECT_THAT(screens()[2], HasSubstr("First 300 codes"));
    EXPECT_THAT(screens()[2], HasSubstr("│   1 "));
    EXPECT_THAT(screens()[3], HasSubstr("│  43 "));
    EXPECT_THAT(screens()[3], Not(HasSubstr("│  44 ")));
    EXPECT_THAT(screens()[5], HasSubstr("│ 279 "));
    EXPECT_THAT(screens()[5], HasSubstr("│ 300 "));
}

}  // namespace
}  // namespace zem
