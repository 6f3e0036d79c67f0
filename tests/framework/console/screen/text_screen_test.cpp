/*
 * Writes text, colours, frames and windows to a screen of 25 rows by 80 columns and reads them
 * back through row(), screen() and saved rectangles. Rows and columns count from 1, and a Rect
 * gives row, column, width and height. The window tests lean on scope: a Window saves the cells it
 * covers when it opens and puts them back when it is destroyed, so nested windows have to close in
 * reverse order. The store for covered cells is limited both in bytes and in the number of
 * windows.
 */
#include "tests/support/screen_test.hpp"

#include <limits>

#include "framework/console/screen/window.hpp"

namespace zem {
namespace {

using ::testing::StartsWith;

using TextScreen = test::ScreenTest;
using Windows = test::ScreenTest;

int attribute_at(int row, int column) {
    return con_save_rect({row, column, 1, 1}).at(0).attribute;
}

TEST_F(TextScreen, ClipsWritesAtEveryEdge) {
    con_put_text(1, 79, "abcd");
    con_put_text(3, -1, "abcd");
    con_put_text(0, 1, "above");
    con_put_text(26, 1, "below");
    EXPECT_EQ(row(1), std::string(78, ' ') + "ab");
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(row(3), "cd");
    EXPECT_EQ(row(25), "");

    // Adding 3 to the largest int would overflow, so clipping has to cope with sizes that cannot
    // simply be added to the position. The fill starts in column 2 and leaves the c in column 1.
    constexpr int HUGE_SIZE = std::numeric_limits<int>::max();
    const Rect oversized{3, 2, HUGE_SIZE, HUGE_SIZE};
    const auto cells = con_save_rect(oversized);
    con_fill_rect(oversized);
    EXPECT_EQ(row(3), "c");
    con_restore_rect(oversized, cells);
    EXPECT_EQ(row(3), "cd");
}

TEST_F(TextScreen, WritesInTheColourOfEachRole) {
    con_put_hot_prefix(2, 3, 2, "F1 -");
    con_write_text("!", Colour::message);
    EXPECT_EQ(row(2), "  F1 -!");
    // F1 fills columns 3 and 4, the two hot characters. The message text continues where the
    // prefix ended, in column 7.
    EXPECT_EQ(attribute_at(2, 4), 0x74);
    EXPECT_EQ(attribute_at(2, 5), 0x70);
    EXPECT_EQ(attribute_at(2, 7), 0x47);
    // Swapping the halves of 0x8F gives 0xF8; the expected 0x78 is that with its top bit cleared.
    EXPECT_EQ(con_invert_attribute(0x8F), 0x78);
}

TEST_F(TextScreen, DrawsAListBoxAsTwoBoxes) {
    con_draw_list_box(
        {.rect = {1, 1, 4, 7}, .upper_rule = 2, .lower_rule = 3, .style = FrameStyle::double_line});
    // Marks take two cells, one above the other. Clearing the pair in column 6 leaves a piece of
    // single line there, not blanks.
    con_draw_arrow_marks(5, 1);
    con_draw_arrow_marks(2, 6);
    con_clear_marks(2, 6, FrameStyle::single_line);
    EXPECT_THAT(screen(), StartsWith("╔══╗\n"
                                     "║  ║ │\n"
                                     "╠══╣ │\n"
                                     "╚══╝\n"
                                     "↑══╗\n"
                                     "↓  ║\n"
                                     "╚══╝\n"));
}

TEST_F(Windows, GiveBackWhatTheyCovered) {
    con_put_text(2, 1, "underneath", Colour::value);
    const auto before = con_frame().cells;
    {
        const Window outer = con_open_window({1, 2, 6, 3}, FrameStyle::single_line);
        {
            const Window inner = con_open_window_filled({2, 4, 6, 3}, FrameStyle::double_line);
            EXPECT_EQ(row(2), "u│ ╔════╗h");
        }
        EXPECT_EQ(row(2), "u│    │ath");
    }
    EXPECT_EQ(con_frame().cells, before);
    // With no window open this is the whole store. Four full screens of 80 * 25 * 2 = 4000 bytes
    // leave the 640 expected in the next test.
    EXPECT_EQ(con_free_window_space(), 16640);
}

TEST_F(Windows, OneRefusedForLackOfBytesLeavesTheEnclosingWindowOpen) {
    std::vector<Window> open;
    for (int i = 0; i < 4; ++i)
        open.push_back(con_save_full_screen());
    con_put_text(1, 1, "fourth");
    // The refusal waits for a key, so the key has to be queued before the window is tried.
    type(" ");
    { const Window fifth = con_save_full_screen(); }
    EXPECT_TRUE(was_shown(" Insufficient space for next window "));
    EXPECT_EQ(row(1), "fourth");
    EXPECT_EQ(con_free_window_space(), 640);
}

TEST_F(Windows, TheNinthIsRefused) {
    std::vector<Window> open;
    // Eight windows of one cell use hardly any bytes, so the ninth fails on the count alone.
    for (int i = 1; i <= 8; ++i)
        open.emplace_back(Rect{i, 1, 1, 1});
    EXPECT_TRUE(screens().empty());
    type(" ");
    const Window ninth({9, 1, 1, 1});
    EXPECT_TRUE(was_shown(" Insufficient space for next window "));
}

TEST_F(Windows, OneThatIsRefusedIsNotDrawn) {
    std::vector<Window> open;
    for (int i = 1; i <= 8; ++i)
        open.emplace_back(Rect{20, i, 1, 1});
    con_put_text(2, 1, "underneath");
    // One key for each of the two refusals below.
    type("  ");
    {
        const Window framed = con_open_window({1, 1, 6, 3}, FrameStyle::single_line);
        EXPECT_EQ(row(2), "underneath");
    }
    {
        const Window filled = con_open_window_filled({2, 3, 6, 3}, FrameStyle::double_line);
        EXPECT_EQ(row(2), "underneath");
    }
    EXPECT_EQ(row(2), "underneath");
}

}  // namespace
}  // namespace zem
