/*
 * Operates the interactive results sheet by keys and judges it by the last screen, the way it
 * ended and the listing it printed. Most tests go through show(), which queues the keys, runs the
 * sheet until one of them ends it and checks that none is left over. The helper printed_by() adds
 * a fresh listing and the closing escape. Cells of the numbered sheets hold 100 * row + column, so
 * one number tells which part of the table is visible.
 */
#include "framework/output/sheet/results_sheet.hpp"

#include "framework/console/screen/window.hpp"
#include "framework/console/text/text.hpp"
#include "tests/support/sample_sheets.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using test::numbered_sheet;
using test::survival_sheet;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Sheet : public test::ScreenTest {
protected:
    // The keys must include one that ends the sheet. Leftover keys mean that it ended too early,
    // which the check here reports for every caller.
    SheetEnd show(const ResultsSheetCall& sheet, std::string_view keys) {
        type(keys);
        const SheetEnd end = out_show_results_sheet(sheet);
        EXPECT_TRUE(all_keys_used());
        return end;
    }

    // Needs a sheet that has already been shown, since there must be at least one recorded screen.
    std::string last_screen() const { return screens().back(); }

    // Adds the escape that ends the sheet, so the given keys must leave it open.
    std::string printed_by(const ResultsSheetCall& sheet, const std::string& keys) {
        start_listing();
        show(sheet, keys + "<esc>");
        return listing();
    }

    /// The text in the colour of the current cell, above the key lines.
    std::string current_cell() const {
        std::string text;
        // Reads the screen as the sheet left it, so this is called after show() has returned.
        for (const platform::Cell& cell : con_save_rect({1, 1, SCREEN_COLUMNS, 23})) {
            if (cell.attribute == con_attribute(Colour::prompt)) text += cell.character;
        }
        return text;
    }
};

// The longer title has 32 characters and a blank on each side, 34 in all. Two columns of 10 and
// two separators leave 12 for the last one.
TEST_F(Sheet, ShowsTitlesHeadingsCellsAndKeys) {
    show(survival_sheet(), "<right><esc>");
    // The last column is as wide as the titles need, so that the frame stays whole.
    EXPECT_THAT(last_screen(), StartsWith("┌──────────────────────────────────┐\n"
                                          "│ Product-limit analysis           │\n"
                                          "│ Censored cases are marked with + │\n"
                                          "├──────────┬──────────┬────────────┤\n"
                                          "│ Case     │          │   Cumulatv │\n"
                                          "│ Number   │     Time │   Survival │\n"
                                          "├──────────┼──────────┼────────────┤\n"
                                          "│      3   │ 1234.500 │    .666667 │\n"
                                          "│      1+  │    .3333 │      --    │\n"
                                          "└──────────┴──────────┴────────────┘\n"));
    EXPECT_THAT(last_screen(),
                HasSubstr("\n <esc>  e-Edit  g-Graph  <cr>-Screen  l-Lines:43/50\n"));
    EXPECT_EQ(current_cell(), "    .666667 ");
}

TEST_F(Sheet, ScrollsAndMarksTheSidesThatHaveMore) {
    const ResultsSheetCall sheet = numbered_sheet(625, 9);
    show(sheet, "<esc>");
    // 1506 is row 15, column 6: the window starts with 15 rows and 6 columns, and more follow
    // below and to the right.
    EXPECT_THAT(last_screen(), AllOf(HasSubstr("1506 ▼"), HasSubstr("►"), Not(HasSubstr("▲")),
                                     Not(HasSubstr("◄")), Not(HasSubstr("r16"))));
    show(sheet, "<end><esc>");
    // At the other end the last 15 rows begin with 611, and the last 6 columns with c4.
    EXPECT_THAT(last_screen(), AllOf(HasSubstr("61109 ▲"), HasSubstr("◄"), Not(HasSubstr("▼")),
                                     Not(HasSubstr("►")), Not(HasSubstr("c3"))));
    EXPECT_EQ(current_cell(), "    62509 ");
}

TEST_F(Sheet, EndsOnlyByEscOrTheCallersKeysAndOpensWhereItIsTold) {
    ResultsSheetCall sheet = numbered_sheet(40, 3);
    // Neither the function keys nor letters or blanks end the sheet until the caller asks for it.
    EXPECT_EQ(show(sheet, "<f8><f7>xq <esc>").key, Key::esc);

    sheet.f8_ends = true;
    sheet.ending_keys = {Key::f7};
    sheet.key_legend = " F7-level ";
    // Rows and columns count from 0 here, so one step down and one to the right from 30 and 1 end
    // at 31 and 2.
    sheet.first_row = 30;
    sheet.first_column = 1;
    const SheetEnd end = show(sheet, "<down><right><f8>");
    EXPECT_EQ(std::tuple(end.key, end.row, end.column), std::tuple(Key::f8, 31, 2));
    EXPECT_EQ(show(sheet, "<f7>").key, Key::f7);
    EXPECT_THAT(last_screen(), AllOf(HasSubstr(" F8-width "), HasSubstr(" F7-level ")));
}

TEST_F(Sheet, SelectionMarksRowsAndEndsWithEnter) {
    ResultsSheetCall sheet = numbered_sheet(3, 1);
    std::vector<bool> chosen(3);
    // Toggles the row and returns its new state, which the sheet shows as a mark. The keys below
    // switch r1 on, then r2 on, then r1 off again.
    sheet.select = [&](int row, int) -> bool { return chosen[row] = !chosen[row]; };
    EXPECT_EQ(show(sheet, " <down> <up> <enter>").key, Key::enter);
    EXPECT_EQ(chosen, (std::vector{false, true, false}));
    EXPECT_THAT(last_screen(), AllOf(HasSubstr("│ r1"), HasSubstr("│*r2")));
}

TEST_F(Sheet, TheLongScreenIsRememberedButNotLeftToTheCaller) {
    terminal.set_longest_screen(50);
    const ResultsSheetCall sheet = numbered_sheet(625, 2);
    // The second pass presses no l and still gets the long screen, so the setting outlives the
    // sheet. Row 40 is visible because 25 extra lines are added to the usual 15 rows.
    for (const char* keys : {"L<esc>", "<esc>"}) {
        show(sheet, keys);
        EXPECT_THAT(last_screen(), HasSubstr("4002 ▼"));
        EXPECT_EQ(con_screen_lines(), 25);
    }
    // The same key switches back, and the sheet shows 15 rows again.
    show(sheet, "l<esc>");
    EXPECT_THAT(last_screen(), HasSubstr("1502 ▼"));
}

TEST_F(Sheet, AWindowOfTwentyFiveLinesSaysWhyItStaysShort) {
    // The x dismisses the message, and the sheet goes on with its short screen.
    show(numbered_sheet(625, 2), "lx<esc>");
    EXPECT_TRUE(was_shown(" The window has no room for 43 or 50 lines "));
    EXPECT_THAT(last_screen(), HasSubstr("1502 ▼"));
    EXPECT_EQ(con_screen_lines(), 25);
}

TEST_F(Sheet, PrintsAllTheScreenOrAColumn) {
    const ResultsSheetCall sheet = numbered_sheet(20, 8);
    for (const char* keys : {"pa", "p<enter>"}) {
        EXPECT_THAT(printed_by(sheet, keys), AllOf(HasSubstr(" 101 "), HasSubstr(" 2008 ")));
    }
    // Three ways to print the visible part, which after the end key is rows 6 to 20 and columns 3
    // to 8. The numbers 503 and 602 lie just outside it; the blanks around 603 keep 1603 from
    // matching.
    for (const char* keys : {"<end>ps", "<end><enter><enter>", "<end><enter>ps"}) {
        EXPECT_THAT(printed_by(sheet, keys),
                    AllOf(HasSubstr(" 603 "), HasSubstr(" 2008 "), Not(HasSubstr(" 503 ")),
                          Not(HasSubstr(" 602 "))));
    }
    // The row labels are printed with the chosen column, so the values can still be identified.
    EXPECT_THAT(printed_by(sheet, "<right>pc"),
                AllOf(HasSubstr("│ r20      │     2002 │\n"), Not(HasSubstr("c1"))));
    EXPECT_EQ(printed_by(sheet, "px<esc>"), "");
}

TEST_F(Sheet, EnterAsksBeforeItPrintsTheScreen) {
    const ResultsSheetCall sheet = survival_sheet();
    // Any other key at the question returns to the sheet without printing, as the usual key line
    // on the last screen shows.
    EXPECT_EQ(printed_by(sheet, "<enter>x<esc>"), "");
    EXPECT_THAT(screens(), Contains(HasSubstr("\n <esc>  s-Show  p-Print  <cr> - OK\n")));
    EXPECT_THAT(last_screen(), HasSubstr("<cr>-Screen"));

    EXPECT_THAT(printed_by(sheet, "<enter>pa"), HasSubstr("1234.500"));
    EXPECT_EQ(printed_by(sheet, "<right><enter>sr"), "3 : Cumulatv Survival = .6666667\n");
}

TEST_F(Sheet, AsksForADeviceBeforeItPrints) {
    // Calls show() and not printed_by(), because a started listing would already be a device and
    // nothing would be asked.
    show(survival_sheet(), "p <esc><esc>");
    EXPECT_TRUE(was_shown(" Set printer (or disk file)"));
    EXPECT_FALSE(was_shown("PRINT:"));
}

TEST_F(Sheet, TheSingleCellLineExpandsAndPrintsACell) {
    const ResultsSheetCall sheet = survival_sheet();
    // Without s before it, c leaves the cell in the format of the sheet.
    show(sheet, "<down>ca<esc>");
    EXPECT_EQ(current_cell(), "    .3333 ");
    // Both ways show the value with seven digits, where the sheet's own format gives .3333; the
    // cell keeps its width of ten.
    for (const char* keys : {"<down>sc<esc>", "sa<down>s<esc>"}) {
        show(sheet, keys);
        EXPECT_EQ(current_cell(), " .3333333 ");
    }
    EXPECT_EQ(printed_by(sheet, "<right>sr"), "3 : Cumulatv Survival = .6666667\n");
}

// Enter accepts the first edit and escape drops the second, so the table shows "new" beside an
// unchanged .666667. The single cell line still reports 1234.500 because it takes the value and
// not the edited text.
TEST_F(Sheet, AnEditChangesTheTextButNotTheValue) {
    EXPECT_THAT(
        printed_by(survival_sheet(), "enew<enter><right>eno<esc>pa<left>sr"),
        AllOf(HasSubstr("│      new │               .666667 │"), HasSubstr("3 : Time = 1234.500")));
}

TEST_F(Sheet, FitsTextsOfAnyLengthAndTablesWithoutCells) {
    const ResultsSheetCall wide{.titles = {std::string(100, 't')},
                                .columns = {{"note"}, {"n"}},
                                .rows = {{std::string(90, 'l'), {std::string(150, 'x'), 1.5}}}};
    show(wide, "e<enter><right><esc>");
    // Texts too long for the window are cut and end in », so the frame stays closed.
    EXPECT_THAT(screens().front(), AllOf(HasSubstr("t»│\n"), HasSubstr("l»│"), HasSubstr("x»│\n")));
    EXPECT_EQ(current_cell(), right_justified("1.500000 ", 39));

    // Every command is tried on a table without rows and on one without columns, where there is no
    // cell to act on; the last two keys must still print the title.
    for (const ResultsSheetCall& empty : {numbered_sheet(0, 2), numbered_sheet(2, 0)}) {
        EXPECT_THAT(printed_by(empty, "<end><page_down>scegpa"), HasSubstr("Numbers"));
    }
}

TEST_F(Sheet, TheProposedDirectionLeadsToTheModulesGraph) {
    ResultsSheetCall sheet = numbered_sheet(3, 3);
    std::vector<std::pair<int, int>> asked;
    // The function stores into a local vector by reference, so the vector has to outlive each
    // sheet shown here.
    sheet.graph = {.direction = GraphDirection::column,
                   .module_graph = [&](int r, int c, SeriesClass) { asked.emplace_back(r, c); },
                   .kind_text = "DISTRIBUTION"};
    const int window_space = con_free_window_space();
    // The first g is cancelled and must not reach the module; after one step right, enter asks for
    // row 0, column 1. The t between them changes nothing, as the kind belongs to the module.
    show(sheet, "g<esc><right>gt<enter><esc>");
    EXPECT_TRUE(was_shown("     Type:  DISTRIBUTION"));

    sheet.graph.direction = GraphDirection::at_once;
    // With at_once the key calls the module directly, without a popup and its enter.
    show(sheet, "<down>G<esc>");
    sheet.graph.direction = GraphDirection::none;
    show(sheet, "g<esc>");
    EXPECT_THAT(last_screen(), Not(HasSubstr("g-Graph")));
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
    // The space is the same as before, so the cancelled popup has given back its window too.
    EXPECT_EQ(con_free_window_space(), window_space);
}

TEST_F(Sheet, AColumnWithoutNumbersGivesABeepAndNoGraph) {
    show({.columns = {{"p"}}, .rows = {{"a", {std::nullopt}}}}, "g<enter><esc>");
    EXPECT_EQ(beeps(), 1);
}

}  // namespace
}  // namespace zem
