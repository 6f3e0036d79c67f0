/*
 * Builds small help files, turns their pages with scripted keys and reads the page names off the
 * screens. A line that starts with HELP ends one page and heads the next, and its name, such as m3
 * or g1, tells the module's help from the general one. The last tests split file text into pages
 * directly, without a screen.
 */
#include "framework/console/help/help_pager.hpp"

#include "framework/console/help/help_file.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/text/text.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::test {
namespace {

using testing::ElementsAre;

std::string line(std::string_view text) {
    return padded(text, 80) + "\r\n";
}

// The closing HELP line is needed, since a page that no such line ends is not offered.
std::string help_file(std::string_view name, int pages, int lines_per_page) {
    std::string bytes;
    for (int page = 1; page <= pages; ++page) {
        bytes += line("HELP " + std::string(name) + std::to_string(page));
        for (int row = 1; row < lines_per_page; ++row)
            bytes += line("text");
    }
    return bytes + line("HELP");
}

class HelpPager : public ScreenTest {
protected:
    HelpPager() {
        con_set_module({.number = 19});
        write_file("ZEM.HLP", help_file("g", 6, 24));
        write_file("SUR.HLP", help_file("m", 5, 3));
    }

    /// The names of the pages on the screen at each key.
    std::string pages_seen(int page_word, std::string_view keys) {
        // Screens of earlier calls stay in the list, so counting starts behind them.
        const std::size_t before = screens().size();
        type(keys);
        con_help_pager(page_word);
        const std::vector<std::string> shown = screens();
        std::string names;
        for (std::size_t i = before; i < shown.size(); ++i)
            names += shown[i].substr(5, 2) + ' ';
        return names;
    }
};

TEST_F(HelpPager, TurnsPagesAndChangesBetweenTheTwoHelps) {
    con_put_text(1, 1, "below");
    // The 6 is ignored as the module has five pages, and Page Up stays on the first. In the
    // general help F6 turns to page 6 but the digit 2 does nothing. Enter then returns to page 3,
    // where the call began.
    EXPECT_EQ(pages_seen(3, "<page_down>16<page_up><enter><f6><page_down>2<enter><esc>"),
              "m3 m4 m1 m1 m1 g1 g6 g6 g6 m3 ");
    // Page 7 is past the end, so the last page opens, and F2 turns no page in a module's help.
    EXPECT_EQ(pages_seen(7, "<f2><esc>"), "m5 m5 ");
    // With a negative word the help opens at m1, the 2 turns no page and the second Enter does not
    // lead back.
    EXPECT_EQ(pages_seen(-3, "2<enter><enter><esc>"), "m1 m1 g1 g1 ");
    EXPECT_TRUE(
        was_shown(" SUR/HELP:  Type page number, <PgUp>, <PgDn>, <cr>-zem/help, F8-DOS, "
                  "<esc>-exit\n"));
    // Has to come before the next call, which does bring up this message.
    EXPECT_FALSE(was_shown(" No program selected"));
    EXPECT_EQ(pages_seen(0, "<f2><enter> <esc>"), "g1 g2 g2 g1 ");
    EXPECT_TRUE(was_shown(" No program selected"));
    EXPECT_EQ(row(1), "below");
}

TEST_F(HelpPager, SaysWhenTheFileIsMissing) {
    con_set_module({.number = 0});
    std::filesystem::remove("ZEM.HLP");
    type(" ");
    con_help_pager(0);
    EXPECT_TRUE(was_shown(" Help file not found"));
}

TEST(HelpFile, BreaksLinesAtEitherLineEndAndAtTheScreenEdge) {
    // Two different line-end characters in a row count as one end, so "\n\r" closes "one" and
    // "\r\n" leaves an empty line.
    const std::string file = "one\n\r\r\ntwo\r" + std::string(80, 'x') + "yz\n" + line("HELP");
    EXPECT_THAT(con_module_help_pages(file),
                ElementsAre(ElementsAre("one", "", "two", std::string(80, 'x'), "yz")));
}

TEST(HelpFile, OffersOnlyPagesThatEndAndNoMoreThanNine) {
    EXPECT_EQ(con_module_help_pages(help_file("m", 12, 24)).size(), 9U);
    // Pages of 30 lines are too long for the screen and are cut in two, which makes 2 x 2 = 4.
    EXPECT_EQ(con_module_help_pages(help_file("m", 2, 30)).size(), 4U);
    EXPECT_EQ(con_module_help_pages(help_file("m", 2, 3) + line("unfinished")).size(), 2U);
    EXPECT_THAT(con_module_help_pages(""), ElementsAre(testing::IsEmpty()));

    // The general help has six pages whatever the file holds: three are filled here and the rest
    // are empty.
    const std::vector<HelpLines> general = con_general_help_pages(help_file("g", 3, 9));
    ASSERT_EQ(general.size(), 6U);
    EXPECT_EQ(general[0].size(), 9U);
    EXPECT_THAT(general[5], testing::IsEmpty());
}

}  // namespace
}  // namespace zem::test
