/*
 * Parses typed lists of group codes and checks either the codes in typed order or the message and
 * zero-based position of the first fault.
 */
#include "modules/common/dialogs/code_text.hpp"

#include <gtest/gtest.h>

namespace zem {
namespace {

constexpr CodeLimits LIMITS{.most_groups = 10, .largest_code = 999};

TEST(CodeText, GivesTheCodesInTheOrderTyped) {
    // A tilde is the minus sign, because the dash makes ranges: "~2-1" runs from -2 to 1. "1-10"
    // just reaches the limit of ten groups.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"", {}},
        {"9 3 5-7", {9, 3, 5, 6, 7}},
        {" 0 - 2 007", {0, 1, 2, 7}},
        {"~12 ~999 999", {-12, -999, 999}},
        {"~2-1 ~9-~8", {-2, -1, 0, 1, -9, -8}},
        {"1-10  ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& [text, codes] : cases) {
        const ParsedCodes parsed = parse_code_text(text, LIMITS);
        EXPECT_FALSE(parsed.error || parsed.wants_data_codes) << text;
        EXPECT_EQ(parsed.codes, codes) << text;
    }
}

TEST(CodeText, RefusesAtThePlaceOfTheFault) {
    // A bad range is reported where its second number starts. In "1-10 x" the ten groups are used
    // up, so the eleventh item counts as too many before its character is looked at. 65538 would
    // wrap to 2 in 16 bits and 18446744073709551619 to 3 in 64, so the size must be tested before
    // any narrowing.
    const std::pair<std::string_view, CodeTextError> cases[] = {
        {"5-5", {"b<a IN: a-b", 2}},     {"3-1", {"b<a IN: a-b", 2}},
        {"1-3-5", {" - after -d", 3}},   {"-3", {" - after -d", 0}},
        {"1--3", {" - after - ", 2}},    {"1,2", {" character ", 1}},
        {"2 2", {"dupl. codes", 2}},     {"3 1-4", {"dupl. codes", 4}},
        {"1-11", {" TOO MANY  ", 2}},    {"1-10 x", {" TOO MANY  ", 5}},
        {"1000", {" TOO LARGE ", 0}},    {"1 ~1000", {" TOO LARGE ", 3}},
        {"1 65538", {" TOO LARGE ", 2}}, {"1-18446744073709551619", {" TOO LARGE ", 2}},
    };
    for (const auto& [text, expected] : cases) {
        const auto error = parse_code_text(text, LIMITS).error;
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->message, expected.message) << text;
        EXPECT_EQ(error->position, expected.position) << text;
    }
}

}  // namespace
}  // namespace zem
