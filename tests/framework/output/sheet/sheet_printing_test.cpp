/*
 * Prints whole results sheets and checks the listing: the frame, the division into pages and the
 * handling of texts that are too wide. The fixture sets the module title and words and then starts
 * a listing, since both go into the printed heads. Page length and width are set in the shared
 * output control before a sheet is printed. Numbered cells hold 100 * row + column, so a missing
 * or repeated cell can be found by counting its text.
 */
#include <algorithm>
#include <sstream>

#include "framework/console/session/module.hpp"
#include "framework/output/listing/output_control.hpp"
#include "tests/support/sample_sheets.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Moves on by one byte after a match, so overlapping matches count as well.
int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class PrintedSheet : public test::ScreenTest {
protected:
    PrintedSheet() {
        con_set_module({.title = "ZEM/3: TEST", .words = {"ZEM/3:", "SURVIVAL", "ANALYSIS"}});
        start_listing();
    }

    // Splits at form feeds, which are not part of the returned pages; a feed at the very end adds
    // no empty page.
    std::vector<std::string> pages() const {
        std::vector<std::string> texts;
        std::istringstream all(listing());
        for (std::string page; std::getline(all, page, '\f');) {
            texts.push_back(page);
        }
        return texts;
    }
};

TEST_F(PrintedSheet, IsAFramedTableWithItsMarksAndFootnote) {
    ResultsSheetCall sheet = test::survival_sheet();
    sheet.rows[0].marked = true;
    sheet.footnote = "*Marked";
    out_print_sheet(sheet);
    EXPECT_THAT(listing(), HasSubstr("PAGE   1"));
    // The module's words take the place above the row labels, so the titles fit over the value
    // columns alone. Their 34 places less the first column and its separator leave 23 for the last
    // one, against 12 on the screen.
    EXPECT_THAT(listing(), EndsWith("┌──────────┬──────────────────────────────────┐\n"
                                    "│ ZEM/3:   │ Product-limit analysis           │\n"
                                    "│ SURVIVAL │ Censored cases are marked with + │\n"
                                    "│ ANALYSIS │                                  │\n"
                                    "├──────────┼──────────┬───────────────────────┤\n"
                                    "│ Case     │          │              Cumulatv │\n"
                                    "│ Number   │     Time │              Survival │\n"
                                    "├──────────┼──────────┼───────────────────────┤\n"
                                    "│*     3   │ 1234.500 │               .666667 │\n"
                                    "│      1+  │    .3333 │                 --    │\n"
                                    "└──────────┴──────────┴───────────────────────┘\n"
                                    "*Marked\n\n"));
}

TEST_F(PrintedSheet, PrintsEveryCellOnceUnderItsHeadingsOnAnyPage) {
    // Short pages force many breaks between rows as well as between groups of columns, while the
    // longest one takes far more rows at a time.
    for (const int lines_per_page : {15, 22, 31, 60}) {
        start_listing();
        out_control().lines_per_page = lines_per_page;
        out_control().page_started = true;
        out_print_sheet(test::numbered_sheet(85, 8));
        const std::string text = listing();
        for (int row = 1; row <= 85; ++row) {
            for (int column = 1; column <= 8; ++column) {
                // The blank before and the frame after the number keep 101 from matching in 1101
                // or 1012. A fatal check stops at the first wrong cell instead of reporting up to
                // 680.
                ASSERT_EQ(occurrences(text, " " + std::to_string(100 * row + column) + " │"), 1);
            }
        }
        for (const std::string& page : pages()) {
            // Each top border begins a table. Equal counts of titles, headings and bottom borders
            // prove that each part is complete on its page and that none runs across a break.
            const int tables = occurrences(page, "┌");
            EXPECT_EQ(occurrences(page, "Numbers"), tables);
            EXPECT_EQ(occurrences(page, "│ Row "), tables);
            EXPECT_EQ(occurrences(page, "└"), tables);
            EXPECT_LE(occurrences(page, "\n"), lines_per_page);
        }
    }
}

TEST_F(PrintedSheet, APageOfSixtyLinesTakesFortyRowsAndAWideOneMoreColumns) {
    // The width holds all ten columns side by side, so the 80 rows need just two pages of 40. 8010
    // is row 80, column 10, the last cell before the closing border.
    out_control().page_width = 132;
    out_print_sheet(test::numbered_sheet(80, 10));
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(occurrences(pages()[0], "│ r"), 40);
    EXPECT_THAT(pages()[1], HasSubstr("8010 │\n└"));
}

TEST_F(PrintedSheet, LosesNothingOfTextsWiderThanThePage) {
    out_print_sheet({.titles = {std::string(100, '#')},
                     .columns = {{"note"}, {"n"}},
                     .rows = {{std::string(90, '@'), {std::string(150, '%'), 1.5}}}});
    const std::string text = listing();
    // The two columns do not fit next to each other, so the table is printed in two parts. Title
    // and row label appear in both, the cell text in one. The three characters occur nowhere else
    // in the listing, so counting them shows whether wrapping has lost any.
    EXPECT_EQ(std::ranges::count(text, '#'), 2 * 100);
    EXPECT_EQ(std::ranges::count(text, '@'), 2 * 90);
    EXPECT_EQ(std::ranges::count(text, '%'), 150);
    EXPECT_THAT(text, HasSubstr(" 1.500000 │"));
}

}  // namespace
}  // namespace zem
