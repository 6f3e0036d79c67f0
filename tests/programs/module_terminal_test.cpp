// The modules as a user meets them: the real programs on a pseudo-terminal.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "framework/wiring/state_file.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/laid_bytes.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/pty_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::AssertionResult;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// Byte sequences as an xterm-like terminal sends them. ESC alone is also the first byte of every
// sequence below. In the forms with 1;3 and 1;5 the second number carries the modifier: 3 is Alt,
// 5 is Ctrl.
const std::string ESC = "\x1B";
const std::string F1 = "\x1BOP";
const std::string F4 = "\x1BOS";
const std::string F9 = "\x1B[20~";
const std::string F10 = "\x1B[21~";
const std::string ALT_F3 = "\x1B[1;3R";
const std::string CTRL_HOME = "\x1B[1;5H";

/// From the menu of `zem_sur` to the product-limit results of DATA.ZEM.
const std::string TO_RESULTS = "kv1\re2\r1\r0\r\r";
const std::string RESULTS_PROMPT = "select output";

class ModuleOnTerminal : public ::testing::Test {
protected:
    // emplace destroys the run of an earlier start, so a test may start a program twice, as the
    // macro test does.
    AssertionResult start(const std::string& program = "zem_sur") {
        run.emplace(PtyCall{.command = {program}});
        return run->shows("F8 - select:");
    }

    /// Types the keys and waits for the text.
    AssertionResult press(const std::string& keys, std::string_view text) {
        // Needs a start() before it, since the optional is dereferenced without a check.
        run->send(keys);
        return run->shows(text);
    }

    // To be called before start(): the state file written here names the data file, so that keys
    // such as TO_RESULTS can go straight to an analysis.
    static void remember_data_file(SpawnMode spawn_mode = SpawnMode::automatic) {
        write_data_set("DATA.ZEM", "survival/tongue");
        StoredSession stored;
        stored.session.data_file_name = "DATA.ZEM";
        stored.session.data_file_state = DataFileState::named;
        stored.session.spawn_mode = spawn_mode;
        write_file(STATE_FILE_NAME, con_format_state_file(stored));
    }

    static int end_word() {
        return con_parse_state_file(read_file(STATE_FILE_NAME)).session.module_end_word;
    }

    // Members are destroyed in reverse order, so the run goes before the folder it works in.
    WorkFolder folder;
    std::optional<PtyRun> run;
};

TEST_F(ModuleOnTerminal, EachShowsItsMenuAndEscLeavesTheSessionAndTheTerminal) {
    const std::pair<const char*, int> modules[] = {
        {"zem_man", 16}, {"zem_dis", 17}, {"zem_log", 18}, {"zem_sur", 19}, {"zem_su2", 20}};
    for (const auto& [program, number] : modules) {
        SCOPED_TRACE(program);
        ASSERT_TRUE(start(program));
        EXPECT_THAT(run->screen(), HasSubstr("╔════════"));
        EXPECT_THAT(run->output(), HasSubstr("\x1B[31m\x1B[47mF1")) << "red on grey";
        run->send(ESC);
        // Esc here and SIGTERM in the next test both end in 211; the end word tells them apart, 16
        // to 20 by module here and 0 there.
        EXPECT_EQ(run->exit_code(), 211);
        EXPECT_TRUE(run->terminal_restored());
        // The pattern must match the whole file: six lines of 79 printable characters plus two for
        // the line end, 6 * 81 = 486 bytes.
        EXPECT_THAT(read_file(STATE_FILE_NAME), MatchesRegex("([ -~]{79}\r\n){6}"));
        EXPECT_EQ(end_word(), number);
    }
}

TEST_F(ModuleOnTerminal, StartsOnAGarbledSessionAndEndsAsInterruptedOnRequest) {
    write_file(STATE_FILE_NAME, std::string(700, '9'));
    ASSERT_TRUE(start());
    run->signal(SIGTERM);
    EXPECT_EQ(run->exit_code(), 211);
    EXPECT_TRUE(run->terminal_restored());
    EXPECT_EQ(end_word(), 0);
}

TEST_F(ModuleOnTerminal, F1RefusesACutFileAndLoadsOneLaidByHand) {
    write_file("CUT.ZEM", labelled_file().substr(0, 100));
    write_file("HAND.ZEM", labelled_file());
    ASSERT_TRUE(start());
    ASSERT_TRUE(press(F1 + "cut\r", "is not a RAW data file; it is not a standard ZEM  file."));
    // The space dismisses the refusal before F1 asks for the next name. The names are typed in
    // lower case and without extension, yet must find CUT.ZEM and HAND.ZEM.
    ASSERT_TRUE(press(" " + F1 + "hand\r", "Laid by hand"));
    EXPECT_THAT(run->screen(), HasSubstr(" 2c *  3v /N "));
    ASSERT_TRUE(press(F9 + F10 + "\r", "= Dose in mg"));
    ASSERT_TRUE(press(F1, "TRACE     Tiny"));
}

TEST_F(ModuleOnTerminal, RecordsAMacroThatTheNextRunPlays) {
    remember_data_file();
    ASSERT_TRUE(start());
    ASSERT_TRUE(press(CTRL_HOME, "RECORDING MACRO"));
    ASSERT_TRUE(press("{a note}" + TO_RESULTS, RESULTS_PROMPT));
    ASSERT_TRUE(press(CTRL_HOME + ALT_F3, "Macro AltF03 saved"));
    // The note in braces is kept with the keys but does not disturb the way to the results.
    // Ctrl-Home and Alt-F3, which end and name the recording, are not part of the file.
    EXPECT_EQ(read_file("zemAlt03.mac"), "{a note}" + TO_RESULTS);

    ASSERT_TRUE(start());
    EXPECT_TRUE(press(ALT_F3, RESULTS_PROMPT));
}

TEST_F(ModuleOnTerminal, AListingOnAFullDiskGoesOnInAnotherFile) {
    remember_data_file();
    // The link makes DATA.d exist, hence the question about overwriting, while every write to
    // /dev/full fails for want of space.
    fs::create_symlink("/dev/full", "DATA.d");
    ASSERT_TRUE(start());
    ASSERT_TRUE(press(F4 + "k\r\r", "OVERWRITE?"));
    // The "k" was already typed with the previous step, so the way to the results goes on from
    // "v1".
    ASSERT_TRUE(press("y" + TO_RESULTS.substr(1) + "spa", "Internal write error"));
    ASSERT_TRUE(press(" ", "Disk output file full, redirect output to a NEW file? (Y/N)"));
    ASSERT_TRUE(press("yrest.d\r\r" + ESC, RESULTS_PROMPT));
    EXPECT_THAT(read_listing("rest.d"), HasSubstr("(median)"));
}

TEST_F(ModuleOnTerminal, APrinterThatGoesAwayIsAskedAboutAndKeepsWhatItHas) {
    remember_data_file();
    ASSERT_TRUE(start());
    ASSERT_TRUE(press(F4 + F4 + TO_RESULTS, RESULTS_PROMPT));
    ASSERT_TRUE(press("spa" + ESC + "p", "Cumulatv"));

    // A directory cannot be opened for writing, so printing fails while one bears the printer's
    // name. What was printed so far waits in "paper".
    fs::rename("printer.prn", "paper");
    fs::create_directory("printer.prn");
    ASSERT_TRUE(press("pa", "Printer not ready. Try again? (Y/N)"));
    // The file must be back before "y" is sent, or the retry would meet the directory again.
    fs::remove("printer.prn");
    fs::rename("paper", "printer.prn");
    run->send("y" + ESC + ESC + ESC + ESC);
    EXPECT_EQ(run->exit_code(), 211);
    EXPECT_THAT(read_listing("printer.prn"), AllOf(HasSubstr("(median)"), HasSubstr("Cumulatv")));
}

TEST_F(ModuleOnTerminal, BothRoutesDrawAndSaveAGraphAndGiveTheScreenBack) {
    for (const SpawnMode route : {SpawnMode::automatic, SpawnMode::swapping}) {
        remember_data_file(route);
        ASSERT_TRUE(start());
        ASSERT_TRUE(press(TO_RESULTS, RESULTS_PROMPT));
        ASSERT_TRUE(press("1", "any other key - return"));
        EXPECT_THAT(run->screen(), AllOf(HasSubstr("Survivorship Function"), HasSubstr("⠤⠤⠤")));
        // The last digit is left open: both routes share one folder, so the first saves number
        // 0000 and the second 0001.
        ASSERT_TRUE(press("s", "Saved as meta000"));
        ASSERT_TRUE(press(" ", RESULTS_PROMPT));
        EXPECT_THAT(run->screen(), HasSubstr("p - Product-limit survival analysis"));
    }
    EXPECT_EQ(read_file("meta0000.svg"), read_file("meta0001.svg"));
    // For the graph viewer of the hot-key menu.
    EXPECT_TRUE(fs::exists("LASTPLOT.ZGX"));
}

TEST_F(ModuleOnTerminal, AKeyTypedWhileTheGraphProgramEndsIsNotLost) {
    remember_data_file(SpawnMode::swapping);
    // A program takes the graph viewer from its own folder first.
    fs::create_directory("bin");
    fs::copy_file(ZEM_BIN_DIR "/zem_sur", "bin/zem_sur");
    // Stands in for the graph program and ends only when the file "go" appears, so the test
    // decides how long it runs.
    write_file("bin/peek_n", "#!/bin/sh\necho ending\nuntil [ -e go ]; do sleep 0.01; done\n");
    fs::permissions("bin/peek_n", fs::perms::owner_all);
    ASSERT_TRUE(start(fs::absolute("bin/zem_sur").string()));
    ASSERT_TRUE(press(TO_RESULTS, RESULTS_PROMPT));
    ASSERT_TRUE(press("1", "ending"));
    // The script reads no input, so the "s" on the screen is the terminal's echo. It shows that
    // the key arrived while the script was still running; afterwards the module must act on it.
    ASSERT_TRUE(press("s", "ending\ns"));
    write_file("go", "");
    EXPECT_TRUE(run->shows("(median)"));
}

TEST_F(ModuleOnTerminal, ABeepEndsAnUnattendedRunWithItsScreenAndTheErrorMark) {
    remember_data_file();
    const ProgramRun ended =
        run_program({.program = "zem_sur", .data_file = "DATA.ZEM", .keys = "kv99<enter><esc>"});
    EXPECT_EQ(ended.exit_code, 211);
    // An ordinary exit of zem_sur leaves 19 here; 1 marks the run that an error cut short.
    EXPECT_EQ(ended.end_word, 1);
    EXPECT_THAT(ended.error_screen, HasSubstr(" TOO LARGE "));
    EXPECT_EQ(read_file("keys.zcl"), "4");
}

}  // namespace
}  // namespace zem::test
