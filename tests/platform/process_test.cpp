/*
 * Runs real child processes from a scratch folder to pin down how programs and help files are
 * searched for, how arguments, environment and shared memory reach a child, and how its ways of
 * ending are told apart. The tests change PATH and COMSPEC for the whole process, so the fixture
 * puts PATH back after each one and clears COMSPEC on both sides. Several children are shell
 * scripts that leave what they saw in a file, which the test then reads.
 */
#include "platform/process.hpp"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

#include "platform/arena.hpp"
#include "platform/posix/signals.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::platform {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::write_file;
using End = ChildResult::End;

class Programs : public ::testing::Test {
protected:
    Programs() { unsetenv("COMSPEC"); }
    ~Programs() override {
        setenv("PATH", path_.c_str(), 1);
        unsetenv("COMSPEC");
    }

    static void write_script(const std::string& name, const std::string& commands) {
        write_file(name, "#!/bin/sh\n" + commands + "\n");
        fs::permissions(name, fs::perms::owner_all);
    }

private:
    test::WorkFolder folder_;
    // Read before a test body can change PATH, so the destructor has the earlier value to restore.
    std::string path_ = environment_value("PATH").value_or("");
};

TEST_F(Programs, AreFoundBesideThisOneThenAlongThePathButNeverInTheWorkingFolder) {
    fs::create_directories("first/PEEK.EXE");
    fs::create_directory("второй");
    const std::string second = fs::absolute("второй").string();
    // Five entries: a folder where PEEK.EXE is a directory, an empty entry, the working folder, a
    // relative folder, and that same folder as an absolute path. The answer must be absolute and
    // carry the file's own lower-case name.
    setenv("PATH", (fs::absolute("first").string() + "::.:второй:" + second).c_str(), 1);
    write_file("PEEK.EXE", "");
    EXPECT_FALSE(find_program("PEEK.EXE"));
    write_file("второй/peek.exe", "");
    EXPECT_EQ(find_program("PEEK.EXE"), second + "/peek.exe");

    const fs::path self = fs::read_symlink("/proc/self/exe");
    write_file("второй/" + self.filename().string(), "");
    EXPECT_EQ(find_program(self.filename().string()), self.string());
}

TEST_F(Programs, HelpFilesAreFoundInTheWorkingFolderFirst) {
    fs::create_directory("help");
    setenv("PATH", fs::absolute("help").c_str(), 1);
    write_file("help/ZEM.HLP", "");
    EXPECT_EQ(find_help_file("ZEM.HLP"), fs::absolute("help/ZEM.HLP").string());
    write_file("zem.hlp", "");
    EXPECT_EQ(find_help_file("ZEM.HLP"), "zem.hlp");
}

TEST_F(Programs, GetTheirArgumentsUntouchedByAShell) {
    write_script("child", "printf '%s|%s|%s' \"$#\" \"$1\" \"$HOME\" >seen; exit 7");
    const ChildResult result = run_program("child", std::array<std::string, 1>{"a b; $(x) *"},
                                           std::array<std::string, 1>{"HOME=given"});
    EXPECT_EQ(result.end, End::exited);
    EXPECT_EQ(result.exit_code, 7);
    // The count of 1 shows that the blanks split nothing; `$(x)` and `*` arrive unexpanded.
    EXPECT_EQ(read_file("seen"), "1|a b; $(x) *|given");
    EXPECT_NE(environment_value("HOME"), "given");
}

TEST_F(Programs, FailuresAreToldApartAndCtrlCEndsOnlyTheChild) {
    write_file("text", "no program");
    EXPECT_EQ(run_program("absent", {}).end, End::not_found);
    EXPECT_EQ(run_program("text", {}).end, End::not_executable);
    // The shell interrupts its parent, this process, and then ends itself by TERM; the result can
    // be seen only if the parent outlives the first signal.
    EXPECT_EQ(run_command("kill -INT $PPID; kill -TERM $$").end, End::killed);
}

/// Whether the process runs: it has ended, or is a zombie that nobody has reaped yet, within two
/// seconds.
bool still_runs(const std::string& process) {
    const auto runs = [&] {
        const std::string stat_file = "/proc/" + process + "/stat";
        const std::string stat = fs::exists(stat_file) ? read_file(stat_file) : std::string();
        return !stat.empty() && stat.find(") Z") == std::string::npos;
    };
    for (int wait = 0; wait < 100 && runs(); ++wait) {
        usleep(20'000);
    }
    return runs();
}

/// The child's run, with the request to end that it leaves behind, in a process of its own.
int end_a_command() {
    // Must exist before the shell sends TERM here, since the signal's default action would end
    // this process.
    const EndSignals end_signals;
    const ChildResult result =
        run_command("sleep 30 & echo $! >sleeper; kill -TERM $PPID; wait; echo done >finished");
    std::string sleeper = read_file("sleeper");
    // With the newline left in, the /proc path would not exist and a running sleep would pass for
    // ended.
    sleeper.erase(sleeper.find_last_not_of('\n') + 1);
    // `finished` is written if the shell outlives the request. The check of the sleeper comes last
    // because it can wait two seconds.
    const bool ended = result.end != End::exited && !fs::exists("finished") && !still_runs(sleeper);
    return ended ? 0 : 1;
}

// A request to end reaches every process of the command, not only its shell: the sleep that the
// shell started would otherwise hold the terminal on.
TEST_F(Programs, ARequestToEndEndsTheWholeCommand) {
    EXPECT_EXIT(std::exit(end_a_command()), testing::ExitedWithCode(0), "");
}

TEST_F(Programs, ATypedCommandGoesToComspec) {
    write_script("interpreter", "printf '%s' \"$2\" >seen");
    setenv("COMSPEC", "interpreter", 1);
    // The command arrives as the interpreter's second argument, with byte 0x82 turned into a UTF-8
    // é.
    EXPECT_TRUE(run_command("dir caf\x82").succeeded());
    EXPECT_EQ(read_file("seen"), "dir café");
}

TEST_F(Programs, ShareTheArena) {
    ASSERT_EQ(arena().size(), ARENA_SIZE);
    arena().back() = 'z';
    // `1<>` opens the arena for writing without truncating it, so tail copies the last byte over
    // the first.
    ASSERT_TRUE(run_command("tail -c 1 /dev/fd/$ZEM_ARENA 1<>/dev/fd/$ZEM_ARENA").succeeded());
    EXPECT_EQ(arena().front(), 'z');
    ASSERT_EQ(inherited_arena().size(), ARENA_SIZE);
    EXPECT_EQ(inherited_arena().front(), 'z');
}

}  // namespace
}  // namespace zem::platform
