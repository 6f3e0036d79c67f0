/*
 * Shows messages and questions over a screen with text on it, answers them with scripted keys and
 * checks that the covered rows come back. Since was_shown looks at earlier screens and row at the
 * present one, a test can check a message after it has gone.
 */
#include "framework/console/dialog/messages.hpp"

#include "framework/console/text/text.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using Messages = test::ScreenTest;

TEST_F(Messages, CoverTheLastRowUntilAKeyIsPressed) {
    con_put_text(25, 1, "status");
    // One key for each message. A function key will do as well, even for the text that asks for
    // Esc.
    type("x<f2> ");
    con_show_message(Message::disk_full);
    con_show_message(Message::end_of_output);
    con_show_error_line(" Bad code");
    EXPECT_TRUE(was_shown(padded(" Disk full", 63) + " Press any key..."));
    EXPECT_TRUE(was_shown("press <ESC> to cont." + std::string(15, ' ') + "..."));
    EXPECT_TRUE(was_shown(" Bad code  Press any key..."));
    EXPECT_EQ(row(25), "status");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(Messages, FollowTheLastRowOfALongScreen) {
    con_set_long_screen(true);
    EXPECT_EQ(con_screen_lines(), 25) << "the window has no room for more";

    terminal.set_longest_screen(50);
    // Has to be called again: the first call found a window of 25 lines and left the screen at
    // that.
    con_set_long_screen(true);
    type(" ");
    con_show_message(Message::disk_full);
    // The terminal still holds the frame with the message, while row already reads the restored
    // line.
    EXPECT_THAT(platform::row_text(terminal.frame(), 50), ::testing::StartsWith(" Disk full"));
    EXPECT_EQ(row(50), "");
}

TEST_F(Messages, AKeyTypedAheadAnswersNoQuestion) {
    // This y was pressed before the question appeared, so it must be dropped and the n must count.
    terminal.plant_key(key_of('y'));
    type("n");
    EXPECT_FALSE(con_ask_question(Question::input_lost));
}

TEST_F(Messages, QuestionsIgnoreKeysThatAreNoAnswer) {
    // Enter means yes and Esc no. In the last case x, F2 and the space are passed over before the
    // Esc answers.
    const std::pair<std::string_view, bool> answers[] = {
        {"y", true}, {"Y", true}, {"<enter>", true}, {"N", false}, {"x<f2> <esc>", false}};
    for (const auto& [keys, yes] : answers) {
        type(keys);
        EXPECT_EQ(con_ask_question(Question::break_action), yes) << keys;
        EXPECT_TRUE(all_keys_used());
    }
    EXPECT_TRUE(was_shown(" Break current action? (Y/N)"));
}

TEST_F(Messages, ConfirmationTakesEscAsNoAndClearsItsRows) {
    con_put_text(19, 1, "kept");
    con_put_text(22, 1, "old");
    type("<esc>");
    EXPECT_FALSE(con_confirm_ok(20));
    // The question stands on row 20 and the two rows below are blank, so "old" on row 22 is gone
    // while row 19 is kept.
    EXPECT_TRUE(was_shown("kept\n OK?  (y/n)\n\n\n"));
    EXPECT_EQ(row(20), "");
}

}  // namespace
}  // namespace zem
