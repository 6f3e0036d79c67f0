/*
 * Starts small shell scripts in place of the real viewers and reads what they logged in the file
 * "calls". The scripts lie in a folder along PATH, and the log lies in the working folder, so a
 * test sees which program ran, with how many arguments, and in what order. Failures show up as a
 * message that waits for a key, which is why type() comes before the call.
 */
#include "framework/console/session/child_programs.hpp"

#include <filesystem>

#include "framework/console/session/session_state.hpp"
#include "tests/support/screen_test.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

namespace fs = std::filesystem;

std::string viewer_script(const std::string& name, int exit_code) {
    // The count $# tells one argument with blanks in it from several. Appending keeps the order of
    // successive calls.
    return "echo \"" + name + " $# $1\" >>calls\nexit " + std::to_string(exit_code);
}

/// Viewers are stand-ins in a folder along PATH.
class ChildPrograms : public ScreenTest {
protected:
    void write_viewer(const std::string& name, int exit_code = 0) const {
        programs_.write(name, viewer_script(name, exit_code));
    }

private:
    ProgramFolder programs_;
};

TEST_F(ChildPrograms, ChoosesTheViewerByExtensionAndPassesTheNameUntouched) {
    for (const char* name : {"ZEM_QDAT.EXE", "ZEM_SV.EXE", "ZEM_TV.EXE"})
        write_viewer(name);
    // Trailing blanks are dropped and the case of the extension does not matter. The last name
    // must arrive as one argument: a shell that read it would run rm and delete the log.
    for (const char* name : {"a.zem  ", "b.SEL", "c; rm calls"})
        con_view_file(name);
    EXPECT_EQ(read_file("calls"),
              "ZEM_QDAT.EXE 1 a.zem\nZEM_SV.EXE 1 b.SEL\nZEM_TV.EXE 1 c; rm calls\n");
    EXPECT_EQ(terminal.suspensions(), 3);
    EXPECT_FALSE(terminal.suspended());
}

TEST_F(ChildPrograms, ReportsAViewerThatFails) {
    write_viewer("ZEM_TV.EXE", 1);
    type(" ");
    con_view_file("notes");
    EXPECT_TRUE(was_shown(" ZEM: VIEWER cannot be loaded"));
}

TEST_F(ChildPrograms, AViewerInTheWorkingFolderIsNeverRun) {
    // These scripts are executable, so what keeps them from running is that they are not in a
    // folder along PATH.
    for (const std::string name : {"ZEM_TV.EXE", "PEEK.EXE"}) {
        write_file(name, "#!/bin/sh\n" + viewer_script(name, 0) + "\n");
        fs::permissions(name, fs::perms::owner_all);
    }
    type(" ");
    con_view_file("notes");
    EXPECT_TRUE(was_shown(" ZEM: VIEWER cannot be loaded"));
    EXPECT_FALSE(con_start_viewer());
    EXPECT_FALSE(fs::exists("calls"));
}

TEST_F(ChildPrograms, AnUnknownSpawnModeStartsOnlyTheGraphViewer) {
    write_viewer("ZEM_TV.EXE");
    write_viewer("PEEK.EXE");
    con_session().spawn_mode = static_cast<SpawnMode>(3);
    EXPECT_FALSE(con_run_program("ZEM_TV.EXE", {}).succeeded());
    EXPECT_TRUE(con_start_viewer());
    // The exact log also proves that ZEM_TV.EXE, although present, did not start.
    EXPECT_EQ(read_file("calls"), "PEEK.EXE 1 PEEK!\n");
}

TEST_F(ChildPrograms, RunsATypedCommandAndWaitsBelowItsOutput) {
    // Escape abandons the first command. Had it run, "out" would begin with "no", since the second
    // command appends. The last blank answers the prompt below the output.
    type("echo no >out<esc>echo yes >>out<enter> ");
    con_type_dos_command();
    con_type_dos_command();
    EXPECT_EQ(read_file("out"), "yes\n");
    EXPECT_TRUE(was_shown(" Type DOS command"));
    EXPECT_THAT(terminal.prompts_below_output(), testing::ElementsAre(" press any key "));
    EXPECT_EQ(screen(), std::string(25, '\n'));
}

}  // namespace
}  // namespace zem::test
