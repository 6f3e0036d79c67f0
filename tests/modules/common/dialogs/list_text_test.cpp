/*
 * Parses typed lists of variables under rules that name how many there are, how many may be chosen
 * and which the other list has taken. Results are the variables in typed order, a warning flag, or
 * a message with the zero-based position of the fault. A star is replaced by the variables still
 * free, and parsed.text gives the ranges to show for it if they fit the field.
 */
#include "modules/common/dialogs/list_text.hpp"

#include <gtest/gtest.h>

namespace zem {
namespace {

constexpr int OTHER_LIST[] = {4};
// With variable 4 taken by the other list, eight of the nine are free, but no more than six may be
// chosen.
constexpr ListRules RULES{
    .list = WhichList::second, .variable_count = 9, .maximum_count = 6, .other_list = OTHER_LIST};

TEST(ListText, RangesPassOverVariablesThatAreTaken) {
    const struct {
        std::string_view text;
        std::vector<int> variables;
        bool warns;
    } cases[] = {
        {"", {}, false},
        {"7-9 2", {7, 8, 9, 2}, false},
        {"6 5 - 7", {6, 5, 7}, false},
        {"2-6", {2, 3, 5, 6}, true},
    };
    for (const auto& c : cases) {
        const ParsedList parsed = parse_list_text(c.text, RULES);
        EXPECT_FALSE(parsed.error) << c.text;
        EXPECT_EQ(parsed.variables, c.variables) << c.text;
        EXPECT_EQ(parsed.duplicates_ignored, c.warns) << c.text;
        EXPECT_FALSE(parsed.text) << c.text;
    }
}

TEST(ListText, RefusesAtThePlaceOfTheFault) {
    // Ends of a range are not passed over: "3 1-3" and "2-4" fail because the last number itself
    // is taken. "1-8" would give seven variables without the 4. "1-7 x" has its six, so the x is
    // refused as one too many before its character is checked. 65537 would wrap to 1 in 16 bits
    // and 4294967304 to 8 in 32, both valid numbers here.
    const std::pair<std::string_view, ListTextError> cases[] = {
        {"1 10", {" This is not a valid variable  ", 2}},
        {"65537", {" This is not a valid variable  ", 0}},
        {"7-4294967304", {" This is not a valid variable  ", 2}},
        {"3 1-3", {"   Variable selected twice    ", 4}},
        {"2-4", {" Duplicate variables in list 2", 2}},
        {"1,2", {"  Only numbers are allowed    ", 1}},
        {"1 02", {"  0 is not a valid variable   ", 2}},
        {"-3", {" Dash (-) not allowed here    ", 0}},
        {"1--3", {" Dash (-) not allowed here    ", 2}},
        {"1-2-3", {" Dash (-) not allowed here    ", 3}},
        {"5-5", {" Invalid specification of list", 2}},
        {"1-8", {"      Too many variables      ", 2}},
        {"1-7 x", {"      Too many variables      ", 4}},
    };
    for (const auto& [text, expected] : cases) {
        const auto error = parse_list_text(text, RULES).error;
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->message, expected.message) << text;
        EXPECT_EQ(error->position, expected.position) << text;
    }
}

TEST(ListText, AStarBecomesTheRangesOfWhatTheOtherListLeaves) {
    // A star overrides whatever else was typed, as in "2-6 *". It stops at the maximum count:
    // under RULES it takes 1 to 3 and 5 to 7, leaving out 8 and 9. Passing over the other list
    // gives no warning in this case.
    const struct {
        std::string_view text;
        ListRules rules;
        std::string_view shown;
        std::vector<int> variables;
    } cases[] = {
        {"*", RULES, "1-3 5-7", {1, 2, 3, 5, 6, 7}},
        {"2-6 *", RULES, "1-3 5-7", {1, 2, 3, 5, 6, 7}},
        {" * ",
         {.variable_count = 13, .maximum_count = 20},
         "1-13",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"*", {.variable_count = 4, .maximum_count = 2, .other_list = OTHER_LIST}, "1-2", {1, 2}},
        {"*",
         {.variable_count = 4, .maximum_count = 9, .other_list = OTHER_LIST},
         "1-3",
         {1, 2, 3}},
        {"*",
         {.variable_count = 5, .maximum_count = 9, .other_list = OTHER_LIST},
         "1-3 5",
         {1, 2, 3, 5}},
    };
    for (const auto& c : cases) {
        const ParsedList parsed = parse_list_text(c.text, c.rules);
        EXPECT_FALSE(parsed.error) << c.text;
        EXPECT_EQ(parsed.text, c.shown) << c.text;
        EXPECT_EQ(parsed.variables, c.variables) << c.text;
        EXPECT_FALSE(parsed.duplicates_ignored) << c.text;
    }

    // Ranges too long for the field leave the star to stand for them unseen.
    const ListRules narrow{
        .variable_count = 9, .maximum_count = 9, .other_list = OTHER_LIST, .longest_text = 6};
    // The ranges would read "1-3 5-9", seven characters for a field of six.
    const ParsedList parsed = parse_list_text("*", narrow);
    EXPECT_FALSE(parsed.text);
    EXPECT_EQ(parsed.variables, (std::vector{1, 2, 3, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace zem
