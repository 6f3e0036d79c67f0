// The real terminal, tried on the smallest program that has a screen: the viewer.

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "platform/code_page.hpp"
#include "tests/support/pty_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Each test starts the viewer on a 100-line notes.txt and waits with shows() for expected text
// before it sends input, so that keys and signals reach a program that is already drawing.
class RealTerminal : public ::testing::Test {
protected:
    RealTerminal() {
        // The first line mixes frame characters in the program's code page with a raw escape
        // sequence that would set a terminal's title if it were passed on.
        std::string text = from_utf8("╔═╗ é ") + "\x1B]0;title\a\r\n";
        for (int line = 2; line <= 100; ++line)
            text += "line " + std::to_string(line) + "\r\n";
        write_file("notes.txt", text);
    }

    WorkFolder folder;
    PtyCall viewer{.command = {"ZEM_TV.EXE", "notes.txt"}};
};

TEST_F(RealTerminal, ShowsEveryByteAsItsGlyphInColourAndEndsCleanly) {
    PtyRun run(viewer);
    ASSERT_TRUE(run.shows("╔═╗ é ←]0;title•\nline 2\n"));
    // The control bytes must come out as the glyphs ← and •, never as a sequence the terminal
    // obeys.
    EXPECT_THAT(run.output(), Not(HasSubstr("\x1B]0;")));
    EXPECT_THAT(run.output(), HasSubstr("\x1B[37m\x1B[44m")) << "grey on blue";
    // Checked while the viewer runs, so that the same check after the exit proves a change back.
    EXPECT_FALSE(run.terminal_restored());

    run.send("\x1B");
    EXPECT_EQ(run.exit_code(), 0);
    EXPECT_TRUE(run.terminal_restored());
}

TEST_F(RealTerminal, DrawsFramesFromTheLineSetWithoutUtf8) {
    viewer.locale = "C";
    PtyRun run(viewer);
    ASSERT_TRUE(run.shows("lqk e <]0;title"));
    // ESC ( 0 selects the line-drawing set, in which the letters l, q and k appear as a corner, a
    // bar and a corner.
    EXPECT_THAT(run.output(), HasSubstr("\x1B(0"));
    EXPECT_THAT(run.output(), ::testing::Each(::testing::Truly(isascii)));
}

TEST_F(RealTerminal, KeysAndMouseArriveAndCtrlCIsOnlyAKey) {
    PtyRun run(viewer);
    ASSERT_TRUE(run.shows("1-23 of 100"));
    run.send("\x03\x1C\x13\x1B[6~\x1B[A");
    ASSERT_TRUE(run.shows("23-45 of 100"));
    run.send("\x1B[<0;5;5M\x1B[<0;5;5m");
    ASSERT_TRUE(run.shows("46-68 of 100")) << "one left click is Space, once its wait is over";
    // A right press that follows a left press without a release ends the viewer.
    run.send("\x1B[<0;5;5M\x1B[<2;5;5M");
    EXPECT_EQ(run.exit_code(), 0);
}

TEST_F(RealTerminal, AsksForALargerWindowAndComesBack) {
    viewer.rows = 24;
    PtyRun run(viewer);
    ASSERT_TRUE(run.shows("enlarge the window to at least 80x25 (it is 80x24)"));
    run.resize(30, 100);
    ASSERT_TRUE(run.shows("line 23\n ↑↓←→"));
    run.resize(30, 79);
    ASSERT_TRUE(run.shows("(it is 79x30)"));
    run.send("\x1B");
    EXPECT_EQ(run.exit_code(), 0);
}

TEST_F(RealTerminal, IsRestoredAfterSignals) {
    // Termination and hang-up count as a normal end; the two crash signals give 128 plus their
    // number, as a shell reports them.
    const std::pair<int, int> signals_and_codes[] = {
        {SIGTERM, 0}, {SIGHUP, 0}, {SIGSEGV, 128 + SIGSEGV}, {SIGABRT, 128 + SIGABRT}};
    for (const auto& [signal, code] : signals_and_codes) {
        PtyRun run(viewer);
        ASSERT_TRUE(run.shows("<esc>-return"));
        run.signal(signal);
        EXPECT_EQ(run.exit_code(), code) << "signal " << signal;
        EXPECT_TRUE(run.terminal_restored()) << "signal " << signal;
    }
}

TEST_F(RealTerminal, EndsWhenTheLineIsHungUp) {
    PtyRun run(viewer);
    ASSERT_TRUE(run.shows("<esc>-return"));
    run.hang_up();
    EXPECT_EQ(run.exit_code(), 0);
}

TEST_F(RealTerminal, IsGivenBackWhileSuspended) {
    // The -m option gives the shell job control, which fg needs. The path after the script becomes
    // $0, and read holds the shell until the test sends a newline.
    PtyRun run({.command = {"/bin/sh", "-mc", "\"$0\" notes.txt; echo at the shell; read x; fg",
                            ZEM_BIN_DIR "/ZEM_TV.EXE"}});
    ASSERT_TRUE(run.shows("<esc>-return"));
    run.send("\x1A");
    ASSERT_TRUE(run.shows("at the shell"));
    EXPECT_TRUE(run.terminal_restored());

    run.send("\n");
    // After fg the whole page must be drawn again, since the shell has written to the screen in
    // between.
    ASSERT_TRUE(run.shows("1-23 of 100\n╔═╗"));
    run.send("\x1B[B");
    ASSERT_TRUE(run.shows("2-24 of 100"));
    run.send("\x1B");
    EXPECT_EQ(run.exit_code(), 0);
    EXPECT_TRUE(run.terminal_restored());
}

TEST_F(RealTerminal, NothingIsDrawnWithoutOne) {
    for (const std::string name : {"ZEM_TV.EXE", "ZEM_SV.EXE", "ZEM_QDAT.EXE"}) {
        const std::string program = "'" ZEM_BIN_DIR "/" + name + "'";
        // Both streams go to the file, so an empty file shows that neither carried anything.
        EXPECT_EQ(std::system((program + " notes.txt </dev/null >output 2>&1").c_str()), 0);
        EXPECT_EQ(read_file("output"), "");
        EXPECT_NE(std::system((program + " absent.txt </dev/null 2>output").c_str()), 0);
    }
}

}  // namespace
}  // namespace zem::test
