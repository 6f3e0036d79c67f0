/*
 * Tests the choice of variables, first the parser of typed lists such as "5 7-9 2" and then the
 * dialogs built around it. The parser returns either the numbers or an error with a message and a
 * position, and the dialog puts the cursor at that position for editing. The remaining tests use
 * the browser of variables and the list of a variable's values, which follows the selection in
 * force.
 */
#include "framework/data/dialogs/variable_dialogs.hpp"

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/selection/condition.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// The 10 is the highest variable number allowed. The text is taken by value because the parser can
// rewrite it, as it does for a star.
std::variant<std::vector<int>, VariableListError> parse(std::string text, int maximum_count) {
    return dat_parse_variable_list(text, 10, maximum_count);
}

TEST(VariableListSyntax, GivesNumbersAndRangesInTheOrderTyped) {
    // Order and duplicates are kept, a range left open as in "5-" is its first number, and a star
    // replaces whatever was typed before it.
    const std::pair<const char*, std::vector<int>> examples[] = {
        {"5 7-9 2", {5, 7, 8, 9, 2}}, {" 3 3 ", {3, 3}},      {"5-", {5}},
        {"2 - 4", {2, 3, 4}},         {"*", {1, 2, 3, 4, 5}}, {"", {}},
        {"7 *", {1, 2, 3, 4, 5}},
    };
    for (const auto& [text, list] : examples)
        EXPECT_EQ(std::get<std::vector<int>>(parse(text, 5)), list) << text;
}

TEST(VariableListSyntax, PointsAtTheFault) {
    // Positions count from 0 and show that digits are judged as they are read: "99999999999" fails
    // at its second digit, where 99 already exceeds 10, so a long number cannot overflow. In "1-5"
    // the fault is the range's end, since five numbers exceed the three allowed.
    const std::tuple<const char*, std::string_view, int> examples[] = {
        {"3-3", U"b≤a IN: a-b"_cp, 2},     {"05", " TOO SMALL ", 0},
        {"99999999999", " TOO LARGE ", 1}, {"5,6", " CHARACTER ", 1},
        {"1 2 3 4", " TOO MANY  ", 6},     {"1-5", " TOO MANY  ", 2},
        {"5--7", " UNEXP. \"-\"", 2},      {"1-2-3", " UNEXP. \"-\"", 3},
        {"0 *", " TOO SMALL ", 0},
    };
    for (const auto& [text, message, position] : examples) {
        const auto error = std::get<VariableListError>(parse(text, 3));
        EXPECT_EQ(error.message, message) << text;
        EXPECT_EQ(error.position, position) << text;
    }
}

TEST(VariableListSyntax, AStarBecomesTheWholeRangeThatIsAllowed) {
    // The star is written out up to the maximum count before the limits are checked, so the text
    // is changed even when the list is refused: 12 becomes "1-12", which exceeds variable 10.
    const std::tuple<int, const char*, std::optional<std::string_view>> examples[] = {
        {4, "1-4", std::nullopt},
        {12, "1-12", " TOO LARGE "},
        {1, "1-1", " TOO MANY  "},
    };
    for (const auto& [maximum, expanded, refusal] : examples) {
        std::string text = " *";
        const auto result = dat_parse_variable_list(text, 10, maximum);
        EXPECT_EQ(text, expanded) << maximum;
        const auto* error = std::get_if<VariableListError>(&result);
        EXPECT_EQ(error ? std::optional(error->message) : std::nullopt, refusal) << maximum;
    }
}

class VariableDialogs : public test::ScreenTest {
protected:
    VariableDialogs() {
        test::write_data_file("D.ZEM", "DOSE,ARM\n3,DRUG\n1,PLACEBO\n3,DRUG\n2.5,DRUG\n");
        test::load_data_file("D.ZEM");
    }
};

TEST_F(VariableDialogs, ARefusedListIsEditedAtItsFault) {
    // The file has two variables, so 7 is too large. The cursor stands on it, and Del removes it
    // before 1 is typed. The Enter on the empty field causes no beep.
    type("<enter>2 7<enter><del>1<enter>");
    EXPECT_THAT(dat_enter_variable_list({.prompt = "Choose:", .maximum_count = 2}),
                Optional(ElementsAre(2, 1)));
    EXPECT_TRUE(was_shown(" TOO LARGE "));
    EXPECT_THAT(row(24), testing::Not(testing::HasSubstr("TOO")));
    EXPECT_TRUE(was_shown("2 ARM"));
    EXPECT_EQ(beeps(), 1);
}

TEST_F(VariableDialogs, AStarShowsTheListThatItStandsFor) {
    type("*<enter>");
    EXPECT_THAT(dat_enter_variable_list({.prompt = "Choose:", .maximum_count = 2}),
                Optional(ElementsAre(1, 2)));
    EXPECT_THAT(row(22), testing::StartsWith("║ 1-2 "));
}

TEST_F(VariableDialogs, TheBrowserZoomsListsValuesAndChooses) {
    // Right moves from DOSE to ARM, and the blank at the end chooses it after the views have been
    // closed.
    type("<right><enter><f1><esc> ");
    EXPECT_EQ(dat_run_pick_list(1, 10, true), 2);
    EXPECT_TRUE(was_shown("Variable number  -  2 : ARM"));
    EXPECT_TRUE(was_shown("PLACEBO"));
}

TEST_F(VariableDialogs, TheValueListIsSortedDistinctAndKeepsToTheSelection) {
    // The four cases hold the distinct values 1, 2.5 and 3. The list opens at the 3 passed in, so
    // Up reaches 2.5.
    type("<up><enter>");
    EXPECT_EQ(dat_pick_variable_value(1, 3), 2.5);
    EXPECT_TRUE(was_shown("values : 3"));

    dat_selection().compiled = std::get<CompiledCondition>(
        dat_compile_condition("V1<2.6", dat_current_file().description()));
    con_session().selection_state = SelectionState::on;
    type("<home><enter>");
    // The condition leaves out the cases that satisfy it, here 1 and 2.5, so the first value of
    // the list is 3.
    EXPECT_EQ(dat_pick_variable_value(1, 0), 3);
}

TEST_F(VariableDialogs, TheValueListShowsLongCodesInFull) {
    // Double precision is needed: a 4-byte value has 24 significant bits and cannot hold the odd
    // number 19900101, which lies above 16777216.
    test::write_data_file("DATES.ZEM", "DAY\n19900101\n19900102\n", ValueSize::double_precision);
    test::load_data_file("DATES.ZEM");
    type("<esc>");
    dat_pick_variable_value(1, 0);
    EXPECT_TRUE(was_shown("19900102"));
}

}  // namespace
}  // namespace zem
