/*
 * Checks how report lines are composed, adapted to the printer and divided into pages. The fixture
 * starts a listing on disk in the brief style, whose page header is four blank lines. Tests of
 * line ends and form feeds compare the raw bytes of that file, since the page logic shows only
 * there.
 */
#include "framework/output/listing/listing.hpp"

#include "framework/console/session/module.hpp"
#include "framework/output/listing/line_chars.hpp"
#include "platform/code_page.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

const std::string BRIEF_HEADER = "\r\n\r\n\r\n\r\n";

class Listing : public test::ScreenTest {
protected:
    Listing() {
        start_listing();
        control.report_style = ReportStyle::brief;
    }

    std::string bytes() const { return test::read_file(control.disk_listing->name); }

    OutputControl& control = out_control();
};

TEST(OutputLine, ComposesByColumnAndClipsAtBothEnds) {
    OutputLine line;
    // Columns count from 1: of "xyz" put at -1 only the z is left, in column 1. At the other end a
    // line stops at column 220, so "1234" at 219 keeps "12".
    line.put(5, "ab").append_trimmed("  cd  ").append("!").fill(2, 2, '-').put(-1, "xyz");
    EXPECT_EQ(line.text(), "z-- abcd!");
    line.put(219, "1234").put(300, "beyond");
    EXPECT_EQ(line.text().size(), 220u);
    EXPECT_TRUE(line.text().ends_with(" 12"));
}

TEST_F(Listing, TrimsLinesCutsThemAtThePageWidthAndWritesBlankOnesInFull) {
    control.page_width = 6;
    out_print_line(std::string_view("a\0b  ", 5));
    out_print_line("12345678");
    out_print_line("");
    EXPECT_EQ(bytes(), "a b\r\n123456\r\n      \r\n");
}

TEST_F(Listing, AdaptsRulesAndLettersToThePrinter) {
    // The numbers are column widths. Above, edges fall at 0, 3 and 10; below, at 0, 3, 5 and 7. An
    // edge on both sides gives a cross, as at 3.
    const int above[] = {2, 6};
    const int below[] = {2, 1, 1};
    EXPECT_EQ(to_utf8(con_rule_line(above, below)), "├──┼─┬─┬──┘");
    control.printer_chars = PrinterCharacters::folded;
    EXPECT_EQ(con_rule_line({}, below), "+--+-+-+");
    out_print_line(U"Çé─α≤■"_cp);
    EXPECT_EQ(bytes(), "Ce-a<o\r\n");
}

TEST_F(Listing, EjectsEveryPageButTheFirstAndNeverAnEmptyOne) {
    // Four header lines leave room for three more. The skip after "d" passes the end of the page,
    // and the lines left over are not carried to the next one.
    control.lines_per_page = 7;
    out_new_page();
    out_new_page();
    for (const char* text : {"a", "b", "c", "d"}) {
        out_print_line(text);
    }
    out_skip_lines(3);
    EXPECT_EQ(bytes(), "\r\n" + BRIEF_HEADER + "a\r\nb\r\nc\r\f" + BRIEF_HEADER + "d\r\n\r\f" +
                           BRIEF_HEADER);
    // The number is that of the page to come, after three pages.
    EXPECT_EQ(control.page_number, 4);
}

TEST_F(Listing, KeepsLinesTogether) {
    control.lines_per_page = 10;
    out_new_page();
    out_print_line("a");
    // The header and "a" use 5 of 10 lines, so 5 more still fit and 6 start a new page.
    out_keep_together(5);
    EXPECT_EQ(control.page_number, 2);
    out_keep_together(6);
    EXPECT_EQ(control.page_number, 3);
}

TEST_F(Listing, HeadsAPageWithTitleDateNumberAndJobHeader) {
    con_set_module({.title = "ZEM/3: TEST"});
    control.report_style = ReportStyle::short_form;
    control.job_header = "my job";
    // Three digits are the limit: the page after 999 is numbered 1.
    control.page_number = 999;
    out_new_page();
    EXPECT_THAT(listing(), MatchesRegex("\n\f\nZEM/3: TEST {38}[0-9]{2}-[0-9]{2}-[0-9]{2}  "
                                        "[0-9]{2}:[0-9]{2}:[0-9]{2} {4}PAGE 999\nmy job {73}\n\n"));

    control.page_width = 132;
    control.omit_date = control.omit_time = control.centre_job_header = true;
    out_print_line("a");
    out_new_page();
    EXPECT_THAT(listing(), HasSubstr("TEST" + std::string(113, ' ') + "PAGE   1\n" +
                                     std::string(26, ' ') + "my job"));
}

}  // namespace
}  // namespace zem
