/*
 * Runs whole sessions against the state file conf_zem, which carries settings from one program to
 * the next. A test writes the file, lets con_run_session call a main loop given as a lambda, and
 * compares the state left afterwards with what was stored. The framework is reset before each run,
 * so anything that outlasts a run has gone through files or the test's terminal. The stored
 * listing and key file must exist on disk, otherwise the session does not take them up.
 */
#include <filesystem>
#include <random>

#include "framework/console/dialog/messages.hpp"
#include "framework/console/session/module.hpp"
#include "framework/console/text/text.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/wiring/reset.hpp"
#include "framework/wiring/state_file.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::test {
namespace {

using namespace std::string_literals;
using Records = std::vector<std::string>;

/// Output to disk and a command-language run, with no two neighbouring settings alike.
const Records FULL_STATE{
    "Trial 7",
    "carried.any",
    "data.ZEM                                sub",
    "young.SEL                                                 3 119 2",
    "    2    2    3    3    7    4    1    1    2    0  907 6425   19    1",
    "sub/        31  30  28  27  23   7   9  132    3    6 2573    1   72 1 2 9",
    "out.d                                            5",
    "keys.zcl                                         2",
};

// 79 characters and the line end make 81 bytes a record. Tests that look up a field by its offset
// count on SESSION_STATE_RECORD being the same length.
std::string file_of(const Records& records) {
    std::string bytes;
    for (const std::string& record : records)
        bytes += padded(record, 79) + "\r\n";
    return bytes;
}

/// Records and columns count from 1.
Records with(Records records, int record, int column, std::string_view text) {
    // As many characters are replaced as are put in, so later fields keep their columns. The
    // records are a copy, which leaves FULL_STATE as it is for the next test.
    records[record - 1] = padded(records[record - 1], 79).replace(column - 1, text.size(), text);
    return records;
}

// The files fit the positions in FULL_STATE: 5 is the end of "first" in out.d, and 2 is the place
// behind the two dots of keys.zcl, where the keys begin.
class Session : public ScreenTest {
protected:
    Session() {
        std::filesystem::create_directory("sub");
        write_file("out.d", "first");
        write_file("keys.zcl", "..abc");
    }

    /// One run of a program; the result is the state that it leaves.
    StoredSession run(const std::function<void()>& main_loop, int exit_code = MODULE_EXIT_CODE) {
        // The reset makes this run start like a new program, and the terminal has to be attached
        // again after it. An expectation inside the main loop is checked while the session is
        // still open.
        con_reset_framework();
        con_attach_terminal(terminal);
        EXPECT_EQ(con_run_session({.number = 19}, main_loop), exit_code);
        return con_parse_state_file(read_file("conf_zem"));
    }

    StoredSession run(const Records& state, const std::function<void()>& main_loop) {
        write_file("conf_zem", file_of(state));
        return run(main_loop);
    }
};

TEST_F(Session, TakesOverEverySettingAndLeavesTheSameFile) {
    run(FULL_STATE, [this] {
        const OutputControl& output = out_control();
        EXPECT_EQ(output.job_header, "Trial 7");
        EXPECT_EQ(output.report_style, ReportStyle::long_form);
        EXPECT_TRUE(output.omit_time && !output.omit_date);
        EXPECT_EQ(output.page_width, 132);
        EXPECT_EQ(output.lines_per_page, 72);
        EXPECT_EQ(output.eject_code, EjectCode::line_feed);
        EXPECT_EQ(con_session().selection_state, SelectionState::on);
        EXPECT_EQ(con_session().spawn_mode, SpawnMode::plain);
        EXPECT_TRUE(dat_weight().on && dat_weight().variable == 7);
        EXPECT_EQ(con_attribute(Colour::value), 30);
        EXPECT_EQ(terminal.mouse().step, 9);
        EXPECT_EQ(terminal.mouse().double_click_wait, 1);
    });
    // The bytes can only be the same because the loop reads no key and writes no output, which
    // would move the stored positions, and because the 19 in record 5 is also the number that run
    // gives the program.
    EXPECT_EQ(read_file("conf_zem"), file_of(FULL_STATE));
}

TEST_F(Session, LeavesTheDefaultsWhenThereWasNoFile) {
    run([] {});
    EXPECT_EQ(
        read_file("conf_zem"),
        file_of({"", "", "", padded("", 57) + " 8 1 3 4 5 71624 2",
                 "    1    1    1    2    0    1    0    0    0    0  555 6425   19    0",
                 "           112 121 116 127  23   7   7   79    1    1 3085    2   60 0 0 0"}));
}

// Whoever started a program learns from its exit status that its end word could not be left.
TEST_F(Session, ASessionFileThatCannotBeWrittenGivesAFailingExitStatus) {
    write_file("conf_zem", file_of(FULL_STATE));
    run(
        [] {
            // A directory of that name cannot be opened for writing by any user, whereas a
            // read-only file would not stop a privileged one.
            std::filesystem::remove("conf_zem");
            std::filesystem::create_directory("conf_zem");
        },
        MODULE_FAILURE_EXIT_CODE);
}

// A run given up at its start block says so in the command-language word.
TEST_F(Session, ARunGivenUpAtItsStartLeavesTheErrorBit) {
    // The block announces 0x20, that is 32 bytes, but only five follow. The stored
    // command-language word 1 comes back as 3, with the error bit of value 2 added.
    write_file("keys.zcl", "..\xFF\x20short");
    EXPECT_EQ(run(FULL_STATE, [] {}).session.command_language_word, 3);
}

// Five of the eight records are there. The command-language word 1 is carried over, while the
// header and the timing digits 907 give way to their defaults, empty and 555. No key file is
// known, so no keys are played.
TEST_F(Session, AShortFileKeepsOnlyTheWorkDirectoryAndTheCarriedWords) {
    const StoredSession left = run(Records(FULL_STATE.begin(), FULL_STATE.begin() + 5),
                                   [] { EXPECT_FALSE(con_keys_are_played()); });
    EXPECT_EQ(left.session.data_file_name, "sub/");
    EXPECT_EQ(left.session.data_file_state, DataFileState::none);
    EXPECT_EQ(left.output.output_mode, OutputMode::off);
    EXPECT_EQ(left.output.job_header, "");
    EXPECT_EQ(left.session.timing_digits, 555);
    EXPECT_EQ(left.session.command_language_word, 1);
}

TEST_F(Session, BringsStoredValuesIntoTheirRanges) {
    // One field at a time is overwritten in an otherwise good state, and left is what the file
    // must hold in the same place after a run.
    struct Repair {
        int record;
        int column;
        std::string stored;
        std::string left;
    };
    // Numbers are brought to a limit or replaced: a page width of 300 becomes 220, and 40 becomes
    // 79. Names are checked against the disk: "gone" is no directory and is blanked, and a data
    // file without an extension gets one. A pair with equal sides shows that a valid entry is left
    // alone.
    const Repair repairs[] = {
        {1, 6, "\0"s, " "},
        {3, 1, "data    ", "data.ZEM"},
        {3, 1, "        ", "sub/    "},
        {3, 41, "sub ", "sub "},
        {3, 41, "sub\\", "sub "},
        {3, 41, "sub/", "sub/"},
        {3, 41, "gone", "    "},
        {3, 41, " gone", " gone"},
        {4, 58, " 140", " 132"},
        {4, 58, "11 9", " 8 1"},
        {5, 1, "    9    9    9    1", "    3    3    3    2"},
        {5, 26, "    0", "    1"},
        {5, 46, "    1", "    0"},
        {5, 56, "11051", " 6425"},
        {6, 1, "gone", "    "},
        {6, 1, "sub ", "sub "},
        {6, 39, "  300    4    6 3084", "  220    5    6 3085"},
        {6, 39, "   40", "   79"},
        {6, 64, "   -3", "   21"},
        // A spawn mode beyond the three leaves the child programs usable.
        {6, 71, " 7", " 2"},
        {6, 71, "-1", " 0"},
    };
    for (const Repair& repair : repairs) {
        run(with(FULL_STATE, repair.record, repair.column, repair.stored), [] {});
        // Records and columns count from 1 but offsets from 0. Record 4, column 58 lies at 3 * 81
        // + 57 = 300.
        const std::size_t at = (repair.record - 1) * SESSION_STATE_RECORD + repair.column - 1;
        EXPECT_EQ(read_file("conf_zem").substr(at, repair.left.size()), repair.left)
            << "record " << repair.record << ": " << repair.stored;
    }
}

// The same 11051 is cut back to 6425 on the usual test terminal, as the repairs above show. Here
// the terminal allows longer screens, and the session uses 50 lines.
TEST_F(Session, AdaptsLinesAndColoursToTheTerminal) {
    terminal.set_longest_screen(50);
    terminal.set_monochrome(true);
    run(with(FULL_STATE, 5, 56, "11051"), [] {
        EXPECT_EQ(con_screen_lines(), 50);
        EXPECT_EQ(con_attribute(Colour::normal), 0x0F);
        EXPECT_EQ(con_attribute(Colour::prompt), 0x70);
    });
}

TEST_F(Session, ClearsTheScreenAtTheEndUnlessItIsToBeKept) {
    const auto last_words = [] { con_put_text(3, 1, "last words"); };
    run(FULL_STATE, last_words);
    EXPECT_EQ(platform::frame_text(terminal.frame()), std::string(25, '\n'));
    EXPECT_FALSE(terminal.frame_kept());

    // The wish to keep the screen holds for one run: the frame stays, but the flag is already
    // cleared in the state left behind.
    const StoredSession left = run(with(FULL_STATE, 5, 46, "    1"), last_words);
    EXPECT_EQ(platform::row_text(terminal.frame(), 3), "last words");
    EXPECT_TRUE(terminal.frame_kept());
    EXPECT_FALSE(left.session.keep_screen);
}

TEST_F(Session, AColourlessTerminalLeavesTheColoursForTheNextRun) {
    const auto stored_colours = [] {
        // Skips five records and ten columns to reach the seven colours of four characters each.
        return read_file("conf_zem").substr(5 * SESSION_STATE_RECORD + 10, 28);
    };
    terminal.set_monochrome(true);
    run([] {});
    // The attributes used on a terminal without colours must not get into the file, or a later run
    // on a colour terminal would be stuck with them.
    EXPECT_EQ(stored_colours(), " 112 121 116 127  23   7   7");
    run(FULL_STATE, [] {});
    EXPECT_EQ(stored_colours(), "  31  30  28  27  23   7   9");
}

TEST(StateFile, DamagedBytesSettleIntoAWellFormedFile) {
    // The fixed seed damages the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1);
    // The length is given because the last character is a NUL, at which a view made from the bare
    // literal would end.
    const std::string_view alphabet("0123456789 -.e\r\n\xFF\0", 18);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = file_of(FULL_STATE);
        for (int i = 0; i < 60; ++i)
            bytes[random() % bytes.size()] = alphabet[random() % 18];
        // Every fourth round also cuts the file at a random place, possibly down to nothing.
        if (round % 4 == 0) bytes.resize(random() % bytes.size());
        const std::string written = con_format_state_file(con_parse_state_file(bytes));
        ASSERT_EQ(written.size() % SESSION_STATE_RECORD, 0U);
        // What was written once must come back unchanged when parsed and written again; a repair
        // that needed a second pass to settle would show here.
        ASSERT_EQ(con_format_state_file(con_parse_state_file(written)), written);
    }
}

TEST_F(Session, GoesOnAtTheEndOfTheListingWhateverPositionWasStored) {
    for (const char* position : {"  2", "999"}) {
        // The listing is written anew because the run before has lengthened it. Position 2 lies
        // inside its five bytes and 999 far behind them; in both cases the text is added at 5 and
        // the position left is 10.
        write_file("out.d", "first");
        const StoredSession left = run(with(FULL_STATE, 7, 48, position), [] {
            EXPECT_TRUE(out_control().disk_listing.value().write("+next"));
        });
        EXPECT_EQ(read_file("out.d"), "first+next");
        EXPECT_EQ(left.listing.value().position, 10);
    }
}

// A blank is an ordinary character of a name, in the listing's record and in the key file's.
TEST_F(Session, NamesWithBlanksAreTakenInEveryRecord) {
    write_file("my list.txt", "first");
    write_file("my keys.zcl", "..abc");
    Records records = with(FULL_STATE, 7, 1, padded("my list.txt", 49) + "5");
    records = with(records, 8, 1, padded("my keys.zcl", 49) + "2");
    const StoredSession left = run(records, [] {
        EXPECT_TRUE(out_control().disk_listing.value().write("+next"));
        EXPECT_EQ(con_read_key(), key_of('a'));
    });
    EXPECT_EQ(read_file("my list.txt"), "first+next");
    EXPECT_EQ(left.listing.value().name, "my list.txt");
    EXPECT_EQ(left.macro.value().name, "my keys.zcl");
}

TEST_F(Session, ALostListingTurnsOutputOffAndResumesNoRun) {
    const StoredSession left = run(with(FULL_STATE, 7, 1, "gone.d"), [] {});
    EXPECT_EQ(left.output.output_mode, OutputMode::off);
    EXPECT_EQ(left.macro_mode, MacroMode::idle);
}

TEST_F(Session, AListingNamedAfterAFileOfTheSessionIsRefusedAndOutputIsOff) {
    write_data_file("data.ZEM", "X\n1\n");
    write_data_file("other.ZEM", "X\n1\n");
    write_file("zemAlt03.mac", "k");
    write_file("SUR.HLP", "help");
    write_file("meta0000.svg", "<svg/>");
    write_file("LASTPLOT.ZGX", "plot");
    write_file("config.gra", "profile");
    std::filesystem::create_directory("other");
    write_file("other/conf_zem", "another program's session");
    write_file("other/zemAlt01.mac", "another program's macro");
    write_file("tool", "#!/bin/sh\n");
    // The execute permission is what makes this file count as a program; its name says nothing.
    std::filesystem::permissions("tool", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    // Keys are recorded into keys.zcl, not played: the message waits for one from the keyboard.
    const Records recording = with(with(FULL_STATE, 5, 36, "    0"), 5, 66, "    2");
    // Whatever name leads to the file.
    const struct {
        const char* name;
        const char* reason;
        const char* file;
    } refusals[] = {{"data.ZEM", "the data file", "data.ZEM"},
                    {"keys.zcl", "the key file", "keys.zcl"},
                    {"other.ZEM", "a data file", "other.ZEM"},
                    {"ZEMALT03.MAC", "a macro file", "zemAlt03.mac"},
                    {"sur.hlp", "a help file", "SUR.HLP"},
                    {"tool.", "a program", "tool"},
                    {"meta0000.svg", "a saved graph", "meta0000.svg"},
                    {"lastplot.zgx", "the plot file", "LASTPLOT.ZGX"},
                    {"config.gra", "the graph profile", "config.gra"},
                    {"other/conf_zem.", "a session file", "other/conf_zem"},
                    {"other/zemAlt01.mac", "a macro file", "other/zemAlt01.mac"}};
    // The names differ from the files in case or by a dot at the end, and the refusal must hold
    // all the same. The blank typed first answers the message, the listing's record is overwritten
    // with the name, and the file itself is searched for output that should not have reached it.
    for (const auto& [name, reason, file] : refusals) {
        type(" ");
        const StoredSession left = run(with(recording, 7, 1, padded(name, 40)),
                                       [] { EXPECT_FALSE(out_put_record("results\r\n")); });
        EXPECT_TRUE(
            was_shown(" Listing " + std::string(name) + " is " + reason + "; output is OFF"))
            << name;
        EXPECT_EQ(left.output.output_mode, OutputMode::off) << name;
        EXPECT_THAT(read_file(file), testing::Not(testing::HasSubstr("results"))) << name;
    }
    EXPECT_EQ(beeps(), std::ssize(refusals));
}

TEST_F(Session, ARecordingGoesOnInTheNextProgram) {
    // The first program reads a and ends while the recording is on; the second reads b and c, and
    // the keys between them end the recording and store it under Alt-F1.
    type("<ctrl_home>ab<ctrl_home><alt_f1> c");
    run([] { con_read_key(); });
    // More text than was recorded is put into the file between the programs. The stored macro must
    // be "ab", so the tail is dropped.
    write_file("zemterm.mac", "a and a tail");
    run([] {
        con_read_key();
        con_read_key();
    });
    EXPECT_EQ(read_file("zemAlt01.mac"), "ab");
}

TEST_F(Session, RecordsHowTheProgramEnded) {
    // A loop that returns leaves the program's number. One that asks for a key when none is typed,
    // or that throws, is marked as interrupted, yet the exit code that run expects is the same.
    // The blank answers the error message.
    EXPECT_EQ(run([] {}).session.module_end_word, 19);
    EXPECT_EQ(run([] { con_read_key(); }).session.module_end_word, MODULE_END_INTERRUPTED);
    type(" ");
    EXPECT_EQ(run([] { throw std::bad_alloc(); }).session.module_end_word, MODULE_END_INTERRUPTED);
    EXPECT_TRUE(was_shown(" ZEM: system error no 8"));
}

TEST_F(Session, AStartBlockSetsStyleAndHeaderForTheRun) {
    // After 0xFF come the number of bytes that follow, the style and the length of the header. In
    // the first block 6 covers the style 2, the length 4 and WXYZ. Zeros keep the stored style and
    // header. In the last block style 9 is not taken, and the length 0x30 is cut to the two
    // characters there are. Reading k shows that each block was skipped whole.
    const std::tuple<std::string, ReportStyle, std::string> blocks[] = {
        {"\xFF\x06\x02\x04WXYZ", ReportStyle::short_form, "WXYZ"},
        {"\xFF\x03\0\0?"s, ReportStyle::long_form, "Trial 7"},
        {"\xFF\x04\x09\x30XY", ReportStyle::long_form, "XY"},
    };
    for (const auto& [block, style, header] : blocks) {
        write_file("keys.zcl", ".." + block + "k");
        const StoredSession left = run(FULL_STATE, [] { EXPECT_EQ(con_read_key(), key_of('k')); });
        EXPECT_EQ(left.output.report_style, style);
        EXPECT_EQ(left.output.job_header, header);
        EXPECT_EQ(left.session.module_end_word, 19);
    }
}

TEST_F(Session, ABeepEndsARunWithAScreenDumpAndTheErrorMark) {
    const StoredSession left = run(FULL_STATE, [] {
        con_put_text(2, 1, "!", Colour::value);
        // While keys are played from the file, a beep counts as an error, and the run ends at the
        // next request for a key instead of reading the a.
        con_beep();
        con_read_key();
    });
    EXPECT_EQ(left.session.module_end_word, MODULE_END_ZCL_ERROR);
    EXPECT_EQ(left.session.command_language_word, 3);
    EXPECT_EQ(left.macro.value().position, 0);
    EXPECT_EQ(read_file("keys.zcl"), "4");
    // 25 rows of 80 cells with two bytes each, the character and its attribute, make 4000. Row 2
    // starts at 160, and 0x1E is 30, the value colour stored in FULL_STATE.
    EXPECT_EQ(read_file("~zem.scr").size(), 4000U);
    EXPECT_EQ(read_file("~zem.scr").substr(160, 2), "!\x1E");
}

// The dump replaces a link of its name; the mark never takes the place of a macro file's keys.
TEST_F(Session, AnErrorOfARunWritesThroughNoLinkAndOverNoMacro) {
    write_file("notes.txt", "mine");
    std::filesystem::create_symlink("notes.txt", "~zem.scr");
    run(FULL_STATE, [] {
        con_beep();
        con_read_key();
    });
    EXPECT_EQ(read_file("notes.txt"), "mine");
    EXPECT_EQ(read_file("~zem.scr").size(), 4000U);

    write_file("zemAlt01.mac", "..abc");
    // This run does not end at the beep: the user takes over, so a key must be waiting for
    // con_read_key.
    type("k");
    const StoredSession left = run(with(FULL_STATE, 8, 1, padded("zemAlt01.mac", 49) + "2"), [] {
        con_beep();
        con_read_key();
    });
    EXPECT_EQ(read_file("zemAlt01.mac"), "..abc");
    EXPECT_NE(left.session.module_end_word, MODULE_END_ZCL_ERROR);
}

TEST_F(Session, TheUserTakesOverARunThatCannotStartOrCannotRecordItsError) {
    // A directory in the place of the dump keeps it from being written, so the error of the first
    // run cannot be recorded. The second fails earlier, at its incomplete start block. Both go on
    // with the user's k, end normally with 19 and leave the key file untouched.
    std::filesystem::create_directory("~zem.scr");
    for (const char* keys : {"..abc", "..\xFF\x20short"}) {
        write_file("keys.zcl", keys);
        type("k");
        const StoredSession left = run(FULL_STATE, [this] {
            con_beep();
            EXPECT_EQ(con_read_key(), key_of('k'));
            EXPECT_EQ(row(1), " ZCL: an error has occurred in Z");
        });
        EXPECT_EQ(left.session.module_end_word, 19);
        EXPECT_EQ(read_file("keys.zcl"), keys);
    }
}

}  // namespace
}  // namespace zem::test
