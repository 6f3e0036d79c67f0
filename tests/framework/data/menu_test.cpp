/*
 * Runs the menu loop and the list cursor on scripted keys and checks where they lead. The MenuLoop
 * fixture builds a small menu in two columns whose items write their first word to a log, so the
 * log shows which items ran and in what order. The keys are queued first, and the loop then
 * consumes them until it ends by escape or by acceptance. The cursor test needs no screen: it
 * feeds keys to a fresh cursor and compares its position.
 */
#include "framework/data/menus/menu.hpp"

#include "framework/data/menus/list_cursor.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class MenuLoop : public test::ScreenTest {
protected:
    // The text is captured by value because the action runs after this call has returned. "b -
    // second" logs "b;".
    MenuItem item(const std::string& text) {
        return {text, [this, text] { ran += text.substr(0, text.find(' ')) + ";"; }};
    }

    // Entries without an action are captions. Counted from 0, item 4 starts the second column,
    // which puts F3 beside a, both in the second row.
    MenuEnd run(std::string_view keys) {
        const Menu menu{.row = 5,
                        .column = 6,
                        .items = {{"Caption"},
                                  item("a - first"),
                                  {""},
                                  item("b - second"),
                                  item("c - third"),
                                  item("F3 - fourth")},
                        .further_columns = {{.first_item = 4, .column = 40}}};
        type(keys);
        // The loop asks for the menu and for readiness through callbacks. The local menu can be
        // captured by reference because it outlives the call.
        return dat_run_menu({.menu = [&] { return menu; },
                             .draw = con_clear_screen,
                             .ready = [this] { return ready; }},
                            state);
    }

    MenuState state;
    std::string ran;
    bool ready = false;
};

TEST_F(MenuLoop, KeysReachTheirItems) {
    // The highlight starts on a. Right moves it to F3 in the same row of the next column, and left
    // brings it back, hence "F3;a;".
    const std::pair<std::string, std::string> cases[] = {
        {"B", "b;"},
        {"<f3>", "F3;"},
        {"x<f4>", ""},
        {" <down><enter>", "a;b;"},  // captions are skipped
        {"<up> ", "F3;"},            // round at the ends
        {"<right> <left> ", "F3;a;"},
    };
    for (const auto& [keys, expected] : cases) {
        // The state keeps the highlight between runs, so each case has to start from a new one.
        state = {};
        ran.clear();
        EXPECT_EQ(run(keys + "<esc>"), MenuEnd::escape);
        EXPECT_EQ(ran, expected) << keys;
    }
}

TEST_F(MenuLoop, EnterAcceptsAReadyScreenWhileSpaceStillRunsTheItem) {
    // When the screen is not ready, Enter runs the highlighted item, as the table above shows.
    // Here it ends the loop without adding to the log.
    ready = true;
    EXPECT_EQ(run(" <enter>"), MenuEnd::accepted);
    EXPECT_EQ(ran, "a;");
}

TEST_F(MenuLoop, ANoticeStaysUntilTheNextKeyAndAHandlerCanMoveTheHighlight) {
    state.notice = Notice{{20, 1}, "mind this"};
    // The highlight is moved to c before the first key, so the space runs c and not a.
    state.next_hot_key = 'c';
    run(" <esc>");
    EXPECT_EQ(ran, "c;");
    EXPECT_THAT(screens().front(), HasSubstr("mind this"));
    EXPECT_THAT(screens().back(), Not(HasSubstr("mind this")));
}

TEST(ListCursorKeys, MoveTheCursorAndScrollTheView) {
    struct Example {
        const char* keys;
        bool wrap;
        int row, top, column, left;
        bool last_key_stayed;
    };
    // The view shows 10 of 25 rows and 3 of 7 columns. The first page down goes to the bottom of
    // the view, row 9; the second goes to 19 and scrolls the top to 10. At the end the top is 25 -
    // 10 = 15 and the left column 7 - 3 = 4. With wrap, a step past either end leads to the
    // opposite corner.
    const Example examples[] = {
        {"<page_down>", false, 9, 0, 0, 0, true},
        {"<page_down><page_down>", false, 19, 10, 0, 0, true},
        {"<page_down><down><page_up>", false, 1, 1, 0, 0, true},
        {"<end>", false, 24, 15, 6, 4, true},
        {"<end><down>", false, 24, 15, 6, 4, false},
        {"<ctrl_right><ctrl_right>", false, 0, 0, 5, 3, true},
        {"<up>", true, 24, 15, 6, 4, true},
        {"<end><right>", true, 0, 0, 0, 0, true},
        {"x", false, 0, 0, 0, 0, false},
    };
    for (const Example& e : examples) {
        ListCursor cursor{.rows = {25, 10}, .columns = {7, 3}, .wrap = e.wrap};
        bool stayed = false;
        for (const Key key : test::parse_keys(e.keys)) {
            // Overwritten by every key, so only the answer to the last one is compared. It is
            // false for a key that moves nothing, such as down on the last row without wrap.
            stayed = dat_run_list_keys(key, cursor);
        }
        EXPECT_EQ(std::tie(cursor.rows.current, cursor.rows.first_visible, cursor.columns.current,
                           cursor.columns.first_visible, stayed),
                  std::tie(e.row, e.top, e.column, e.left, e.last_key_stayed))
            << e.keys;
    }
}

}  // namespace
}  // namespace zem
