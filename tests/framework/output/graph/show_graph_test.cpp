/*
 * Runs the whole path of showing a graph: the record is handed over in the arena or as a plot
 * file, outside programs draw it, and the result comes back to the screen. Most tests use the real
 * programs, with shell scripts in place of some, to record calls or to fail in a chosen way. The
 * programs and the caller talk through bytes of the main block: a state at 0x5C and an error
 * number at 0x5E. The spawn mode selects the route; the macro mode and the output mode select
 * screen, disk or printer.
 */
#include "framework/output/graph/show_graph.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "framework/console/keys/macro_state.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/output/graph/codec/profile.hpp"
#include "framework/output/listing/listing.hpp"
#include "framework/output/listing/output_control.hpp"
#include "framework/output/plots/histogram.hpp"
#include "framework/output/plots/xy_plots.hpp"
#include "platform/process.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

GraphRecord curve(const std::string& title = "Survival") {
    return out_product_limit_plot({{title}, "Time", "Share"}, {{0, 1}, {5, 0.6}, {9, 0.2}});
}

/// The real graph program, without a terminal; a script in the folder takes the place of one name.
class ShowGraph : public ScreenTest {
protected:
    ShowGraph() { EXPECT_TRUE(std::freopen("/dev/null", "r", stdin)); }

    // Graphs are saved to files only while keys are played and output is on, so both the listing
    // and the macro mode are needed.
    void play_keys_to_disk() {
        start_listing();
        con_macro_state().mode = MacroMode::playing;
    }

    /// The script can `put OFFSET OCTAL` a byte into the main block, and `get OFFSET` one.
    void replace_program(const std::string& name, const std::string& script) const {
        programs_.write(name, with_block_access(script));
    }

    // The program's first argument is the address of the main block, segment:offset in
    // hexadecimal, and the arena is an inherited descriptor. block is set outside the functions
    // because $1 means the offset inside them. conv=notrunc keeps dd from cutting the arena short.
    // put takes octal and get prints decimal: put 0x5C 015 is read back as 13.
    static std::string with_block_access(const std::string& script) {
        return R"(
            arena=/proc/self/fd/$ZEM_ARENA block=${1%:*}
            put() { printf "\\$2" | dd of=$arena bs=1 seek=$((0x$block * 16 + $1)) conv=notrunc status=none; }
            get() { od -An -tu1 -N1 -j $((0x$block * 16 + $1)) $arena | tr -d ' '; }
        )" + script;
    }

    void expect_failure(const std::string& message) {
        const std::size_t waits = screens().size();
        // The key is queued beforehand because the message waits for one. Exactly one new screen
        // then proves that the failure was reported once.
        type(" ");
        EXPECT_EQ(out_show_graph(curve()), GraphResult::failed);
        ASSERT_EQ(screens().size(), waits + 1);
        EXPECT_THAT(screens().back(), HasSubstr(" ZEM:VELLICHART ERROR: " + message));
    }

private:
    // The system folders at the end supply dd, od and tr to the scripts.
    ProgramFolder programs_{ZEM_BIN_DIR ":/usr/bin:/bin"};
};

TEST_F(ShowGraph, BothRoutesSaveTheSamePicture) {
    play_keys_to_disk();
    const GraphRecord histogram = out_build_histogram({"Times"}, {1, 2, 2, 3, 5, 8, 13}).value();
    // The automatic mode must come first: only the swapping route writes config.gra, and the file
    // would still be there for the check of the other mode.
    for (const SpawnMode mode : {SpawnMode::automatic, SpawnMode::swapping}) {
        con_session().spawn_mode = mode;
        out_reset_graphs();
        EXPECT_EQ(out_show_graph(curve()), GraphResult::shown);
        EXPECT_EQ(out_show_graph(histogram), GraphResult::shown);
        EXPECT_EQ(fs::exists("config.gra"), mode == SpawnMode::swapping);
    }
    EXPECT_THAT(read_file("meta0000.svg"), HasSubstr(">Survival<"));
    EXPECT_THAT(read_file("meta0001.svg"), HasSubstr(">±2 Std.Dev.<"));
    // The numbers of the pictures run on across the reset, so the second round is compared with
    // the first as 2 with 0 and 3 with 1.
    EXPECT_EQ(read_file("meta0002.svg"), read_file("meta0000.svg"));
    EXPECT_EQ(read_file("meta0003.svg"), read_file("meta0001.svg"));
    EXPECT_EQ(read_file("config.gra"), out_default_profile());
    // The plot file stays for the graph viewer of the hot-key menu.
    EXPECT_TRUE(fs::exists("LASTPLOT.ZGX"));
}

TEST_F(ShowGraph, TwentyGraphsInARowLeaveTheScreenIntact) {
    play_keys_to_disk();
    con_put_text(3, 1, "under the wait box");
    const std::string before = screen();
    for (int i = 0; i < 20; ++i) {
        con_session().spawn_mode = i % 2 == 0 ? SpawnMode::plain : SpawnMode::swapping;
        // The box lives until the end of each pass, so the final comparison also shows that
        // closing it brings back the text below.
        const Window box = out_graph_wait_box();
        EXPECT_THAT(row(4), HasSubstr(" Preparing GRAPH "));
        ASSERT_EQ(out_show_graph(curve("Graph " + std::to_string(i))), GraphResult::shown);
    }
    EXPECT_THAT(read_file("meta0019.svg"), HasSubstr(">Graph 19<"));
    EXPECT_EQ(screen(), before);
    EXPECT_FALSE(terminal.suspended());
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ShowGraph, GoesToTheScreenUnlessKeysArePlayedWithOutputOn) {
    start_listing();
    EXPECT_EQ(out_show_graph(curve()), GraphResult::shown);
    EXPECT_FALSE(fs::exists("meta0000.svg"));

    con_session().spawn_mode = SpawnMode::swapping;
    // The script records its arguments only if the plot file has content, so a call made before
    // the file was written would be missing. The screen gets /7, disk /9 and printer /8; with
    // output off a played graph goes to the screen again.
    replace_program("peek_n", "test -s $1 && echo $@ >> calls");
    out_show_graph(curve());
    con_macro_state().mode = MacroMode::playing;
    for (const OutputMode mode : {OutputMode::disk, OutputMode::printer, OutputMode::off}) {
        out_control().output_mode = mode;
        out_show_graph(curve());
    }
    EXPECT_EQ(read_file("calls"),
              "LASTPLOT.ZGX /7\nLASTPLOT.ZGX /9\nLASTPLOT.ZGX /8\nLASTPLOT.ZGX /7\n");
}

TEST_F(ShowGraph, APrintedGraphEndsThePageOfTheListingAndLeavesNoEmptyPage) {
    con_macro_state().mode = MacroMode::playing;
    out_change_output_mode(OutputMode::printer);
    out_open_output();
    out_new_page();
    out_print_line("before");
    EXPECT_EQ(out_show_graph(curve()), GraphResult::shown);
    EXPECT_EQ(out_show_graph(curve()), GraphResult::shown);
    out_print_line("after");
    EXPECT_TRUE(fs::exists("meta0001.svg"));

    const std::string paper = read_file("printer.prn");
    // The first graph ends the page that holds "before". The second finds an empty page and must
    // not eject another.
    EXPECT_EQ(std::ranges::count(paper, '\f'), 1) << paper;
    EXPECT_THAT(paper, HasSubstr("before\r\n\r\f"));
    EXPECT_THAT(paper, testing::EndsWith("after\r\n"));
}

TEST_F(ShowGraph, StartsNoProgramForAGraphThatCannotBeHandedOver) {
    GraphRecord graph = curve();
    graph.series[0].points = {GraphPoint::missing()};
    EXPECT_EQ(out_show_graph(graph), GraphResult::nothing_to_draw);
    // A graph without a drawable point is no error and shows no message, while 70,000 points
    // exceed the limit of 65,535 for a series. In neither case is the terminal given away.
    graph.series[0].points.assign(70'000, {1, 1});
    type(" ");
    EXPECT_EQ(out_show_graph(graph), GraphResult::failed);
    EXPECT_TRUE(was_shown("Not enough memory"));
    EXPECT_EQ(terminal.suspensions(), 0);
}

TEST_F(ShowGraph, FollowsTheStatesThatTheProgramsLeave) {
    // The name meta0000 is taken, so the picture must get the next number, as the last call shows.
    write_file("meta0000.cgm", "");
    replace_program("zgx_util", "echo util $(get 0x5C) >> calls; put 0x5C 015");
    // The octal 026 is 22, but the next program finds 10: the caller changes the state between the
    // two. The final 143, which is 99, ends the run as shown.
    replace_program("zgx_grhe", "echo grhe $(get 0x5C) >> calls; put 0x5C 026");
    replace_program("zgx_lay", "echo lay $(get 0x5C) >> calls; put 0x5C 002");
    replace_program("zgx_see", "echo see $ORIENTATION $METAOUTPUT >> calls; put 0x5C 143");
    EXPECT_EQ(out_show_graph(curve()), GraphResult::shown);
    EXPECT_EQ(read_file("calls"), "util 3\ngrhe 13\nlay 10\nsee portrait meta0001.cgm\n");
}

TEST_F(ShowGraph, NoProgramIsTakenFromTheWorkingFolder) {
    // A program taken from here would leave the file calls behind, so its absence is the proof.
    for (const char* name : {"zgx_util", "zgx_grhe", "zgx_lay", "zgx_see", "zgx_err1"}) {
        write_file(name, "#!/bin/sh\n" + with_block_access("echo ran >> calls; put 0x5C 004"));
        fs::permissions(name, fs::perms::owner_all);
    }
    play_keys_to_disk();
    EXPECT_EQ(out_show_graph(curve()), GraphResult::shown);
    EXPECT_FALSE(fs::exists("calls"));
}

TEST_F(ShowGraph, AStoredErrorGoesToTheErrorProgram) {
    replace_program("zgx_err1", "get 0x5C >> calls; put 0x5C 004");
    // The error number is a word, low byte first: octal 131 is 89, and 2 * 256 more makes 601. The
    // error program then finds state 23, but state 9 for the stored 99 below.
    replace_program("zgx_see", "put 0x5E 131; put 0x5F 002; exit 1");  // 601
    EXPECT_EQ(out_show_graph(curve()), GraphResult::failed);
    replace_program("zgx_see", "put 0x5E 143; exit 1");
    EXPECT_EQ(out_show_graph(curve()), GraphResult::failed);
    EXPECT_EQ(read_file("calls"), "23\n9\n");

    replace_program("zgx_err1", "exit 3");
    expect_failure("Insufficient DOS work space");
    replace_program("zgx_err1", "");
    replace_program("zgx_lay", "exit 1");
    expect_failure("Graph program ended abnormally");
    replace_program("zgx_see", "put 0x5E 014; exit 1");
    expect_failure("Not enough memory");
}

TEST_F(ShowGraph, AProgramThatIsMissingOrCrashesIsReportedOnce) {
    // An exit code of 0 is not enough: a program that leaves the state unchanged counts as failed,
    // just like one that is killed.
    for (const char* script : {"kill -KILL $$", "exit 0", "exit 7"}) {
        replace_program("zgx_see", script);
        expect_failure("Graph program ended abnormally");
    }
    write_file("programs/zgx_util", "no program");
    expect_failure("Not executable file");
    fs::remove("programs/zgx_util");
    setenv("PATH", "", 1);
    expect_failure("File not found");
    con_session().spawn_mode = SpawnMode::swapping;
    expect_failure(" load impossible");
    EXPECT_TRUE(fs::exists("LASTPLOT.ZGX"));
    // Three scripts and three programs that could not be started make six failures, with one beep
    // each.
    EXPECT_EQ(beeps(), 6);
}

TEST_F(ShowGraph, ABadProfileIsReportedButAnUnwrittenPlotFileIsNotShown) {
    con_session().spawn_mode = SpawnMode::swapping;
    write_file("config.gra", "cut short");
    type(" ");
    EXPECT_EQ(out_show_graph(curve()), GraphResult::shown);
    EXPECT_TRUE(was_shown(" profiler load "));
    EXPECT_EQ(read_file("config.gra"), "cut short");

    fs::remove("config.gra");
    fs::remove("LASTPLOT.ZGX");
    // A folder with something in it can be neither overwritten nor simply removed, so writing the
    // plot file must fail.
    fs::create_directories("LASTPLOT.ZGX/in the way");
    expect_failure(" plot file write");
    // The one suspension belongs to the first graph; after the failed write no program was
    // started.
    EXPECT_EQ(terminal.suspensions(), 1);
}

// The plot file takes the place of an earlier plot file and of nothing else: not of a data file,
// and not through a link of its name.
TEST_F(ShowGraph, ThePlotFileReplacesNoOtherFile) {
    con_session().spawn_mode = SpawnMode::swapping;
    write_file("listing.txt", "results");
    // Writing through the link would destroy the listing, so the link itself has to be replaced by
    // a new file.
    fs::create_symlink("listing.txt", "LASTPLOT.ZGX");
    EXPECT_EQ(out_show_graph(curve()), GraphResult::shown);
    EXPECT_EQ(read_file("listing.txt"), "results");
    EXPECT_FALSE(fs::is_symlink("LASTPLOT.ZGX"));

    fs::remove("LASTPLOT.ZGX");
    // A data file under the same name is told apart by its content and must survive byte for byte.
    test::write_data_file("LASTPLOT.ZGX", "X\n1\n2\n");
    const std::string data = read_file("LASTPLOT.ZGX");
    expect_failure(" plot file write");
    EXPECT_EQ(read_file("LASTPLOT.ZGX"), data);
}

}  // namespace
}  // namespace zem::test
