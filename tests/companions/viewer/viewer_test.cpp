/*
 * Opens files of three kinds by name and pages through them with scripted keys, then reads the
 * rows left on the screen. A data file becomes a table, a selection file its label and condition,
 * and other content plain text.
 */
#include "companions/viewer/open_document.hpp"
#include "companions/viewer/pager.hpp"
#include "framework/data/selection/selection_file.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::viewer {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

class Viewer : public test::ScreenTest {
protected:
    // Types the keys before paging starts, with an Esc behind them to end it. Keys left over fail
    // the test, which shows a pager that closed too early.
    void view(std::string_view name, const std::string& keys = "") {
        const auto document = open_document(name);
        ASSERT_TRUE(document);
        type(keys + "<esc>");
        page_through(*document, name);
        EXPECT_TRUE(all_keys_used());
    }
};

TEST_F(Viewer, ShowsADataFileAsATableThatMovesByVariables) {
    // Seven variables are one too many: the table takes 16 columns up to A and 12 for each further
    // one, so F ends at 76 and G would end at 88. The empty value of C is shown as two dashes.
    test::write_data_file("D.ZEM", "A,B,C,D,E,F,G\n0.1,-2.5,,100,0,1234567,7\n1,2,3,4,5,6,8\n");
    view("D.ZEM");
    EXPECT_EQ(row(4),
              "case           A           B           C           D           E           F");
    EXPECT_EQ(row(5),
              "   1          .1        -2.5          --         100           0     1234567");
    // One step right already brings G into view, so the second changes nothing. Both cases fit, so
    // the Down leaves case 2 on row 6.
    view("D.ZEM", "<right><right><down>");
    EXPECT_EQ(row(6),
              "   2           2           3           4           5           6           8");
}

TEST_F(Viewer, ShowsASelectionFileAsItsCondition) {
    test::write_data_file("D.ZEM", "A,B\n1,2\n");
    const auto data = std::get<DataFile>(DataFile::open("D.ZEM"));
    SelectionCondition condition{.text = "v2>1", .include = true};
    condition.compiled =
        std::get<CompiledCondition>(dat_compile_condition(condition.text, data.description()));
    ASSERT_TRUE(dat_write_selection_file("S.SEL", "large B", condition, data));
    view("S.SEL");
    EXPECT_THAT(screen(), HasSubstr("\nlarge B\nINCLUDE if:\n  v2>1\n"));
}

TEST_F(Viewer, PagesThroughAnythingElseAsText) {
    std::string text = "\fa\tb\r\n";
    for (int line = 2; line < 50; ++line)
        text += std::to_string(line) + "\n";
    test::write_file("LIST.ZEM", text + std::string(90, '-') + "end");

    view("LIST.ZEM", "<page_down><home><up><left>");
    EXPECT_EQ(row(2), "a       b");
    // Rows 2 to 24 hold 23 lines, so a page and a line further the top is 1 + 23 + 1 = 25.
    view("LIST.ZEM", "<page_down><down>");
    EXPECT_EQ(row(2), "25");
    // The end is as far as paging goes. The two steps right hide 20 of the 90 dashes.
    view("LIST.ZEM", "<end><page_down><right><right>");
    EXPECT_THAT(row(1), EndsWith("28-50 of 50"));
    EXPECT_EQ(row(24), std::string(70, '-') + "end");

    test::write_file("EMPTY", "");
    view("EMPTY", "<end><right>");
    EXPECT_THAT(row(1), EndsWith("empty"));
}

}  // namespace
}  // namespace zem::viewer
