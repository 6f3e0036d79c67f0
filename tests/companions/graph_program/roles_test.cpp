/*
 * Runs the graph program inside the test process, telling it by the first word which of its roles
 * to play. The fixture stores one plot in the arena, and each run finds that record through the
 * address given as second word. The runs share the arena and one error stream, so state and
 * messages carry over from one run to the next. The last test starts the viewer in a pseudo
 * terminal instead, where it can be resized and sent keys.
 */
#include "companions/graph_program/roles.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "framework/output/graph/codec/record_image.hpp"
#include "framework/output/plots/xy_plots.hpp"
#include "platform/arena.hpp"
#include "tests/support/pty_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::graph {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class GraphProgram : public ::testing::Test {
protected:
    GraphProgram() {
        const GraphRecord graph =
            out_product_limit_plot({{"Survival"}, "Time", "Share"}, {{0, 1}, {5, 0.6}, {9, 0.2}});
        // The record is meant for the disk, so zgx_see turns it into an SVG file in the current
        // folder.
        EXPECT_TRUE(image.store(graph, {.destination = GraphDestination::disk}));
    }

    /// Without a terminal.
    int run(const std::vector<std::string>& words) {
        return run_graph_program(words, {arena, [] { return nullptr; }, errors});
    }

    test::WorkFolder folder;
    // Must stand before image, which is built from it: members are initialised in the order they
    // are declared.
    std::vector<char> arena = std::vector<char>(platform::ARENA_SIZE);
    RecordImage image{arena};
    std::ostringstream errors;
};

TEST_F(GraphProgram, EachNameLeavesItsState) {
    for (const auto& [name, state] :
         {std::pair{"bin/zgx_util", 1}, {"zgx_see", 4}, {"zgx_lay", 4}, {"zgx_grhe", 4}}) {
        // Set anew for every name, because the run before has left 1 or 4 here and a role that did
        // nothing would pass unseen.
        image.shared().set_state(3);
        EXPECT_EQ(run({name, image.address()}), 0);
        EXPECT_EQ(image.shared().state(), state) << name;
    }
    // Four runs leave one file, since a taken name is passed over and a second save would have
    // made meta0001.svg.
    EXPECT_TRUE(fs::exists("meta0000.svg"));
    EXPECT_FALSE(fs::exists("meta0001.svg"));
    EXPECT_EQ(run({"zgx_see"}), 1);
}

TEST_F(GraphProgram, AFolderTakesItsNameAsAFileDoes) {
    fs::create_directory("meta0000.svg");
    test::write_file("meta0001.svg", "an earlier graph");
    EXPECT_EQ(run({"zgx_see", image.address()}), 0);
    EXPECT_THAT(test::read_file("meta0002.svg"), HasSubstr("<svg"));
    EXPECT_EQ(test::read_file("meta0001.svg"), "an earlier graph");
}

// A link that leads nowhere takes its name as a folder does.
TEST_F(GraphProgram, ALinkTakesItsNameEvenWhereItLeadsNowhere) {
    fs::create_symlink("no/such/folder", "meta0000.svg");
    EXPECT_EQ(run({"zgx_see", image.address()}), 0);
    EXPECT_THAT(test::read_file("meta0001.svg"), HasSubstr("<svg"));
    EXPECT_TRUE(fs::is_symlink("meta0000.svg"));
}

TEST_F(GraphProgram, AFailureIsStoredForTheErrorProgram) {
    // Takes all ten thousand names: 10'000 + 7 gives "10007", which without its first digit makes
    // meta0007.svg.
    for (int number = 0; number < 10'000; ++number) {
        fs::create_symlink("taken", "meta" + std::to_string(10'000 + number).substr(1) + ".svg");
    }
    EXPECT_EQ(run({"zgx_see", image.address()}), 1);
    EXPECT_EQ(run({"zgx_err1", image.address()}), 0);
    EXPECT_THAT(errors.str(), HasSubstr("cannot be saved"));
    EXPECT_EQ(image.shared().state(), 4);

    // Wipes the stored record as well, so the error role has no message to read and reports the
    // damage itself.
    std::ranges::fill(arena, 0);
    EXPECT_EQ(run({"zgx_see", image.address()}), 1);
    run({"zgx_err1", image.address()});
    EXPECT_THAT(errors.str(), HasSubstr("record is damaged"));
}

TEST_F(GraphProgram, TheViewerReportsItsOwnErrors) {
    // The order matters: no plot file exists until the third run, and the messages are compared as
    // one text.
    EXPECT_EQ(run({"PEEK.EXE", "PEEK!"}), 0);
    EXPECT_EQ(run({"peek_n", "LASTPLOT.ZGX", "/7"}), 1);
    test::write_file("LASTPLOT.ZGX", "rubbish");
    EXPECT_EQ(run({"peek_n", "LASTPLOT.ZGX", "/9"}), 1);
    EXPECT_EQ(errors.str(),
              "There is no plot file to show.\n"
              "The plot file LASTPLOT.ZGX cannot be read.\n"
              "The plot file LASTPLOT.ZGX is damaged.\n");
}

TEST_F(GraphProgram, InATerminalItRedrawsSavesAndReturns) {
    test::write_file("LASTPLOT.ZGX", image.plot_file().value());
    test::write_file("meta0000.svg", "an earlier graph");
    test::PtyRun viewer({.command = {"PEEK.EXE", "PEEK!"}});
    ASSERT_TRUE(viewer.shows("s - Save as SVG"));
    EXPECT_THAT(viewer.screen(), HasSubstr("⢸"));

    viewer.resize(30, 120);
    // Centred anew for 120 columns: (120 - 8) / 2 = 56 spaces before the eight letters.
    ASSERT_TRUE(viewer.shows(std::string(56, ' ') + "Survival"));
    viewer.send("s");
    ASSERT_TRUE(viewer.shows("Saved as meta0001.svg"));
    viewer.send("x");
    EXPECT_EQ(viewer.exit_code(), 0);
    EXPECT_TRUE(viewer.terminal_restored());
    EXPECT_THAT(test::read_file("meta0001.svg"), HasSubstr(">Share<"));
    EXPECT_EQ(test::read_file("meta0000.svg"), "an earlier graph");
}

}  // namespace
}  // namespace zem::graph
