/*
 * Checks the layout that make_help_file gives its records and pages, and the line and reason named
 * when it refuses a text.
 */
#include "tools/make_help_file/help_file.hpp"

#include <gmock/gmock.h>

namespace zem {
namespace {

// A record is 82 bytes: 80 of text, filled with blanks, and the line end.
std::string record(std::string text) {
    text.resize(80, ' ');
    return text + "\r\n";
}

std::string repeated(const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

TEST(HelpFile, LinesArePaddedAndSoAreThePagesOfTheGeneralHelp) {
    const std::string text = "HELP 1\n" + repeated("═", 80) + "\nHELP 2\n";
    const std::string first = record("HELP 1") + record(std::string(80, '\xCD'));
    EXPECT_EQ(make_help_file(text, HelpKind::module), first + record("HELP 2") + record("HELP"));
    // Pages of the general help are filled to 24 records: 2 + 22 for the first and 1 + 23 for the
    // second. The closing HELP record is not filled up.
    EXPECT_EQ(make_help_file(text, HelpKind::general),
              first + repeated(record(""), 22) + record("HELP 2") + repeated(record(""), 23) +
                  record("HELP"));
}

TEST(HelpFile, WhatThePagerCouldNotShowIsRefusedWithItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"HELP\n" + std::string(81, 'x'), "line 2: longer than 80"},
        {"HELP\n" + repeated("x\n", 24), "line 25: the page is longer"},
        {repeated("HELP\n", 10), "line 10: more than 9 pages"},
        {"HELP\n5 €", "line 2: a character"},
        {"HELP\n\tx", "line 2: a character"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT(
            [&] { make_help_file(refused.first, HelpKind::module); },
            ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(refused.second)));
    }
}

}  // namespace
}  // namespace zem
