/*
 * Feeds scripted keys to the output prompts and checks what reaches the screen, the control state
 * and the files on disk. Each test queues its keys before the call that will ask for them, since
 * the prompts take their answers from that queue while the call runs. Failing devices are imitated
 * with a directory under the printer's name or with /dev/full, which opens normally but refuses
 * every write. The tests look at the state behind out_control(), so the order of opening, printing
 * and checking matters.
 */
#include "framework/output/listing/output_control.hpp"

#include <cstdlib>
#include <filesystem>

#include "framework/console/session/module.hpp"
#include "framework/output/listing/listing.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

class OutputDevice : public test::ScreenTest {
protected:
    void open(OutputMode mode) {
        out_change_output_mode(mode);
        out_open_output();
    }

    // Output is first started normally and then its handle is swapped, so the failure comes with
    // the first written line and not while the file is being opened.
    void start_listing_on_full_disk() {
        start_listing();
        control.disk_listing = dat_open_unit("/dev/full", platform::Access::read_write);
        // A fatal assertion needs a function that returns void, and it leaves this helper but not
        // the test that called it.
        ASSERT_TRUE(control.disk_listing);
    }

    OutputControl& control = out_control();
};

TEST_F(OutputDevice, AsksForTheDiskListingUntilItCanBeMade) {
    test::write_data_file("trial.zem", "A\n1\n");
    test::load_data_file("trial.zem");
    control.job_header = "job";
    // The first name lies in a directory that does not exist and is refused; the later prompt is
    // left at its proposal, trial.d, taken from the loaded trial.zem. The last keys go to the job
    // header: the end of "job" plus 2 gives "job2".
    type("nowhere/x.d<enter><enter> <enter><end>2<enter>");
    open(OutputMode::disk);
    out_print_line("a");
    EXPECT_TRUE(was_shown("Invalid file name"));
    EXPECT_EQ(test::read_file("trial.d"), "a\r\n");
    EXPECT_EQ(control.job_header, "job2");
}

TEST_F(OutputDevice, GivingUpLeavesOutputOffAndTheJobHeaderAlone) {
    control.job_header = "job";
    type("<enter>xyz<esc><esc>");
    open(OutputMode::disk);
    EXPECT_FALSE(out_output_on());

    // A directory cannot be opened for writing as a file, so the printer is not ready: y tries
    // once more, n gives up.
    std::filesystem::create_directory("printer.prn");
    type("yn");
    open(OutputMode::printer);
    EXPECT_TRUE(was_shown(" Is printer ok?"));
    EXPECT_FALSE(out_output_on());
    EXPECT_EQ(control.job_header, "job");
    EXPECT_TRUE(all_keys_used());
}

// The printer is a file, and it never grows one that the system keeps, whichever way its name
// leads there.
TEST_F(OutputDevice, APrinterThatLeadsToAKeptFilePrintsNothing) {
    test::write_data_file("trial.zem", "A\n1\n");
    test::load_data_file("trial.zem");
    test::write_data_file("other.zem", "A\n1\n");
    test::write_file("conf_zem", "session");
    test::write_file("zemAlt02.mac", "keys");
    test::write_file("SUR.HLP", "help");
    test::write_file("meta0003.svg", "<svg/>");
    test::write_file("config.gra", "profile");
    test::write_file("run.sh", "#!/bin/sh\n");
    // Adding the bit keeps the read permission, which the comparison of the contents below relies
    // on.
    std::filesystem::permissions("run.sh", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::create_directory("other");
    // The same file name in another directory shows that a session file is recognised outside the
    // current directory too.
    test::write_file("other/conf_zem", "another session");
    // The link has a harmless name of its own, so it is refused only if its target is examined.
    std::filesystem::create_symlink("trial.zem", "printer.lnk");
    const struct {
        const char* printer;
        const char* kept;
    } printers[] = {
        {"trial.zem", "the data file"},       {"printer.lnk", "the data file"},
        {"other.zem", "a data file"},         {"conf_zem", "a session file"},
        {"other/conf_zem", "a session file"}, {"zemAlt02.mac", "a macro file"},
        {"SUR.HLP", "a help file"},           {"meta0003.svg", "a saved graph"},
        {"config.gra", "the graph profile"},  {"run.sh", "a program"},
    };
    for (const auto& [printer, kept] : printers) {
        setenv("ZEM_PRINTER", printer, 1);
        // Reading through the link yields the contents of trial.zem, so the later comparison
        // covers the target.
        const std::string before = test::read_file(printer);
        type(" ");
        open(OutputMode::printer);
        out_print_line("results");
        EXPECT_TRUE(was_shown(" The printer leads to " + std::string(kept) + "; output is off."))
            << printer;
        EXPECT_FALSE(out_output_on()) << printer;
        EXPECT_EQ(test::read_file(printer), before) << printer;
        // The control state outlives the round; clearing the flag lets the next round start with
        // its own printer name.
        control.printer_open = false;
    }
    // The environment belongs to the whole process and would reach later tests. The checks in the
    // loop are not fatal, so this line is reached even when one fails.
    unsetenv("ZEM_PRINTER");
    EXPECT_TRUE(all_keys_used());
}

TEST_F(OutputDevice, APrinterThatGoesAwayKeepsWhatItPrinted) {
    open(OutputMode::printer);
    out_print_line("first");
    // The printed line moves away with the file, and a directory takes over the name. "second"
    // then fails, is tried again on y and given up on n; "third" finds output off and needs no
    // key.
    std::filesystem::rename("printer.prn", "paper");
    std::filesystem::create_directory("printer.prn");
    type("yn");
    out_print_line("second");
    out_print_line("third");
    EXPECT_TRUE(was_shown(" Printer not ready. Try again? (Y/N)"));
    EXPECT_TRUE(all_keys_used());
    EXPECT_FALSE(out_output_on());
    EXPECT_EQ(test::read_file("paper"), "first\r\n");
}

TEST_F(OutputDevice, APrinterThatTakesNothingCanBeReplacedByAFile) {
    std::filesystem::create_symlink("/dev/full", "printer.prn");
    open(OutputMode::printer);
    // y accepts the redirection, then come the file name and an unchanged header. The line that
    // failed is the one expected in the new file.
    type("yrest.d<enter><enter>");
    out_print_line("kept");
    EXPECT_TRUE(was_shown("Printer is not available, redirect output to a disk file"));
    EXPECT_EQ(test::read_file("rest.d"), "kept\r\n");
}

TEST_F(OutputDevice, AFullDiskLosesNoLineWhenOutputIsRedirected) {
    start_listing_on_full_disk();
    type(" yrest.d<enter><enter>");
    out_print_line("kept");
    EXPECT_TRUE(was_shown("Disk output file full, redirect output to a NEW file"));
    EXPECT_EQ(test::read_file("rest.d"), "kept\r\n");
}

TEST_F(OutputDevice, AFullDiskOtherwiseEndsOutputOrTheProgram) {
    start_listing_on_full_disk();
    // After the message is dismissed, the first n declines a new file and the second declines to
    // leave the program; below, y to that second question throws ProgramExit.
    type(" nn");
    out_print_line("lost");
    EXPECT_FALSE(out_output_on());

    start_listing_on_full_disk();
    type(" ny");
    EXPECT_THROW(out_print_line("lost"), ProgramExit);
    EXPECT_TRUE(all_keys_used());
    EXPECT_FALSE(out_output_on());
}

TEST_F(OutputDevice, ABreakEndsTheListingWithANote) {
    start_listing();
    terminal.plant_key(Key::ctrl_c);
    type("y");
    // How many lines pass before the break is noticed is left open, so the loop runs until output
    // is off. The line after it must leave the note as the last text.
    while (out_output_on()) {
        out_print_line("line");
    }
    out_print_line("dropped");
    EXPECT_THAT(listing(), testing::EndsWith("\nTerminated by user\n"));
}

}  // namespace
}  // namespace zem
