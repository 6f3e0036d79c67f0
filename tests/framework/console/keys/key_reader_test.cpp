/*
 * Drives the key reader with typed and planted keys while it records macros, plays them and
 * watches for Ctrl-C. Recording goes to zemterm.mac and, once an Alt key is chosen, ends up in a
 * file such as zemAlt03.mac. That Alt key later feeds the file's keys to con_read_key as if they
 * were typed. The tests compare the keys a screen receives with the bytes in the files, and check
 * what happens when a file is missing, damaged or cannot be written.
 */
#include "framework/console/keys/key_reader.hpp"

#include <filesystem>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/keys/macro_state.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/session/session_state.hpp"
#include "tests/support/key_script.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::test {
namespace {

using namespace std::string_literals;
using std::filesystem::exists;

class KeyReader : public ScreenTest {
protected:
    /// The keys that a screen receives until "." comes.
    std::vector<Key> receive(std::string_view script) {
        type(std::string(script) + ".");
        std::vector<Key> keys;
        for (Key key; (key = con_read_key()) != key_of('.');)
            keys.push_back(key);
        return keys;
    }

    // Reads and drops the first key of the macro, so playback is under way when this returns. From
    // "ab" the b is next.
    void start_playing(std::string_view bytes) {
        write_file("zemAlt01.mac", bytes);
        type("<alt_f1>");
        con_read_key();
    }
};

TEST_F(KeyReader, RecordsSavesAndPlaysAMacroWithoutItsComments) {
    // Left from before, so the test also shows that none of it gets into the new macro.
    write_file("zemterm.mac", "the tail of an old recording");
    // While recording, a, F2 and b still reach the screen but the comment does not. The "~" is not
    // taken into the comment, and the x is passed over because it names no macro. The last space
    // answers the message about the saved file.
    EXPECT_EQ(receive("<ctrl_home>a<f2>{whyy<backspace>~}b<ctrl_home>x<alt_f3> "),
              parse_keys("a<f2>b"));
    // F2 is stored as a zero and its scan code. The s suffix keeps the text from ending at that
    // zero.
    EXPECT_EQ(read_file("zemAlt03.mac"), "a\0\x3C{why}b"s);
    EXPECT_FALSE(exists("zemterm.mac"));
    for (const char* text : {" RECORDING MACRO; {}-comments;", " Comments reading: why",
                             " Press <Alt> and F1..F10 to save macro", " Macro AltF03 saved "}) {
        EXPECT_TRUE(was_shown(text)) << text;
    }

    EXPECT_EQ(receive("<alt_f3>c"), parse_keys("a<f2>bc"));
    EXPECT_FALSE(con_keys_are_played());
    EXPECT_EQ(screen(), std::string(25, '\n'));
}

TEST_F(KeyReader, ClosesACommentAtEnterOrItsBraceAndDropsWhatPassesEightyCharacters) {
    // Left deletes like Backspace, so the first comment is empty when Enter closes it. In the
    // second, 79 x and the 1 fill the eighty characters, and what follows up to the brace changes
    // nothing.
    EXPECT_EQ(receive("<ctrl_home>{abc<left><left><left><left><enter>{" + std::string(79, 'x') +
                      "12345<backspace>k}m<ctrl_home><alt_f10> "),
              parse_keys("m"));
    EXPECT_EQ(read_file("zemAlt10.mac"), "{}{" + std::string(79, 'x') + "1}m");
    EXPECT_EQ(beeps(), 6);
}

TEST_F(KeyReader, KeepsTheMacroThatIsOverwrittenAndDeletesOneThatIsAbandoned) {
    write_file("zemAlt03.mac", "old");
    // The n refuses to overwrite and returns to the choice of a key. Esc asks whether to drop the
    // recording: n goes back once more, y deletes it.
    receive("<ctrl_home>a<ctrl_home><alt_f3>n<esc>n<esc>y");
    EXPECT_EQ(read_file("zemAlt03.mac"), "old");
    EXPECT_FALSE(exists("zemterm.mac"));

    write_file("zemAlt03.~ac", "older");
    receive("<ctrl_home>new<ctrl_home><alt_f3>y ");
    EXPECT_EQ(read_file("zemAlt03.mac"), "new");
    EXPECT_EQ(read_file("zemAlt03.~ac"), "old");
}

TEST_F(KeyReader, SaysWhenAMacroCannotBeFoundWrittenOrSetAside) {
    EXPECT_THAT(receive("<alt_f4> "), testing::IsEmpty());
    EXPECT_TRUE(was_shown(" Macro zemAlt04.mac not found "));

    write_file("zemAlt02.mac", "old");
    // A folder that is not empty cannot be replaced, so the old macro cannot be set aside and must
    // stay. The recording is kept too and can still be saved under Alt-F5.
    std::filesystem::create_directories("zemAlt02.~ac/in_the_way");
    receive("<ctrl_home>a<ctrl_home><alt_f2>y <alt_f5> ");
    EXPECT_TRUE(was_shown(" Macro NOT saved "));
    EXPECT_EQ(read_file("zemAlt02.mac"), "old");
    EXPECT_EQ(read_file("zemAlt05.mac"), "a");

    receive("<ctrl_home>");
    // Swaps the recording's file for one opened for reading, so the next write fails. The a still
    // gets through, and the space answers the message.
    con_macro_state().file = dat_open_unit("zemterm.mac", platform::Access::read);
    EXPECT_EQ(receive("a "), parse_keys("a"));
    EXPECT_EQ(con_macro_state().mode, MacroMode::idle);
    EXPECT_FALSE(exists("zemterm.mac"));
}

TEST_F(KeyReader, PlaysADamagedMacroAsFarAsItMakesSense) {
    // Playback ends at an unclosed comment or a lone zero, and a pair of zeros is skipped. The
    // byte after a zero is a scan code, so a brace there opens no comment. A stored Alt-F1 comes
    // out as a key and does not start the macro again.
    const std::pair<std::string, std::vector<Key>> cases[] = {
        {"", {}},
        {"a{never closed", {key_of('a')}},
        {"a\0"s, {key_of('a')}},
        {"{one}{two}\0\0b"s, {key_of('b')}},
        {"\0{a}"s, {extended_key('{'), key_of('a'), key_of('}')}},
        {"\0\x68"s, {Key::alt_f1}},
    };
    for (const auto& [bytes, keys] : cases) {
        write_file("zemAlt01.mac", bytes);
        EXPECT_EQ(receive("<alt_f1>"), keys) << bytes;
    }
}

TEST_F(KeyReader, RecordsTheHotKeyMenuAndOpensItAgainInPlayback) {
    receive("<ctrl_home><f9><esc>a<ctrl_home><alt_f1> ");
    // F9 and Esc are recorded as well, since playback opens the menu again and needs the Esc to
    // close it. The a is added apart because "\x1Ba" would be read as one longer code.
    EXPECT_EQ(read_file("zemAlt01.mac"), "\0\x43\x1B"s + "a");
    EXPECT_EQ(receive("<alt_f1>"), parse_keys("a"));

    // While a file name field is registered, F9 goes to the screen as a key and opens no menu.
    const FieldRegistration field(FieldKind::file_name);
    EXPECT_EQ(receive("<f9>"), parse_keys("<f9>"));
}

TEST_F(KeyReader, LeavesQuestionsForTheKeyboardUnansweredByAMacro) {
    start_playing("ab");
    type("k");
    // The macro still has its b, but a read from the keyboard must not take it. The next ordinary
    // read does.
    EXPECT_EQ(con_read_key(KeySource::keyboard), key_of('k'));
    EXPECT_EQ(con_read_key(), key_of('b'));
    EXPECT_THROW(con_read_key(KeySource::keyboard), ProgramExit);
}

TEST_F(KeyReader, ListsTheMacrosPageByPage) {
    // The first row has room for 63 characters and the later ones for 76, so "end" begins a row of
    // its own. The list outgrows one screen: one space answers More, the other closes it.
    write_file("zemAlt02.mac", std::string(63, 'a') + std::string(76 * 12, 'b') + "end");
    EXPECT_THAT(receive("<ctrl_end>  "), testing::IsEmpty());
    for (const char* text : {"<Alt> F1 = ▄▄▄ not defined ▄▄▄", "<Alt> F2 = aaa", "─end", " More ",
                             "<Alt> F10= ▄▄▄ not defined"}) {
        EXPECT_TRUE(was_shown(text)) << text;
    }
    EXPECT_EQ(screen(), std::string(25, '\n'));
}

TEST_F(KeyReader, SwallowsCtrlCUntilABreakWasConfirmed) {
    EXPECT_EQ(receive("<ctrl_c>a"), parse_keys("a"));
    con_user_stop_flag() = true;
    EXPECT_EQ(receive("<ctrl_c>na"), parse_keys("a"));
    // After the y the reader leaves by an exception, so the "." that receive added is the one key
    // left.
    EXPECT_THROW(receive("<ctrl_c>y"), ProgramExit);
    EXPECT_EQ(terminal.keys_left(), 1U);
}

TEST_F(KeyReader, BreakCheckAsksOnlyAboutCtrlC) {
    con_put_text(1, 1, "working");
    // The check must leave other keys where they are: the a is still there for the read that
    // follows.
    terminal.plant_key(key_of('a'));
    EXPECT_FALSE(con_check_break());
    EXPECT_EQ(platform::row_text(terminal.frame(), 1), "working");
    EXPECT_EQ(con_read_key(), key_of('a'));

    for (const bool confirmed : {false, true}) {
        terminal.plant_key(Key::ctrl_c);
        type(confirmed ? "y" : "n");
        EXPECT_EQ(con_check_break(), confirmed);
        EXPECT_EQ(con_user_stop_flag(), confirmed);
        // Ctrl-C is taken out whatever the answer, or the next check would ask again.
        EXPECT_EQ(terminal.peek_key(), std::nullopt);
    }
    EXPECT_TRUE(was_shown(" Break current action? (Y/N)"));
}

TEST_F(KeyReader, BreakCheckNoticesAnEndRequestInTheMiddleOfAFastLoop) {
    for (int call = 0; call < 100'000; ++call)
        ASSERT_FALSE(con_check_break());
    terminal.request_end();
    // The check need not notice the request on its first call, so the loop goes on until it
    // throws.
    EXPECT_THROW(while (!con_check_break()){}, ProgramExit);
}

TEST_F(KeyReader, CtrlCInterruptsAMacroOnlyAfterYes) {
    start_playing("abcd");
    terminal.plant_key(Key::ctrl_c);
    type("n");
    EXPECT_FALSE(con_check_break());
    EXPECT_EQ(con_read_key(), key_of('b'));

    // With this set, con_read_key itself looks for Ctrl-C during playback. After the y the rest of
    // the macro, c and d, is dropped and the typed k comes next.
    con_session().poll_break_in_playback = true;
    terminal.plant_key(Key::ctrl_c);
    EXPECT_EQ(receive("yk"), parse_keys("k"));
    EXPECT_TRUE(was_shown(" INTERRUPT macro? (Y/N)"));
}

TEST_F(KeyReader, ABeepDoesNotEndAnOrdinaryMacro) {
    start_playing("ab");
    con_beep();
    EXPECT_EQ(con_read_key(), key_of('b'));
    EXPECT_EQ(read_file("zemAlt01.mac"), "ab");
}

}  // namespace
}  // namespace zem::test
