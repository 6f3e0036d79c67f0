/*
 * Tries the file and printer functions on real files, with names written the DOS way: either
 * slash, any case, code page bytes. The tests use names relative to the current folder and expect
 * it to start empty, so that find_files("*") lists just what a test made. Failures come from the
 * system itself, through /dev/full, /proc/self/mem, a named pipe and SIGKILL, which ties the tests
 * to Linux and to a file system that tells case apart.
 */
#include "platform/files.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

#include "platform/code_page.hpp"
#include "platform/printer.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::platform {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::write_file;
using ::testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so a work folder lasts for one test only.
class Files : public ::testing::Test {
    test::WorkFolder folder_;
};

// Returns at most the first 100 bytes. "not opened" keeps a failed open apart from an empty
// result, which is what a failed read gives.
std::string contents(std::string_view name) {
    const auto file = File::open(name);
    if (!file) return "not opened";
    std::string bytes(100, '\0');
    bytes.resize(file->read_at(0, bytes));
    return bytes;
}

TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8) {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(from_utf8(to_utf8(bytes)), bytes);
    EXPECT_EQ(to_utf8("\xC9\x82"), "╔é");
    // The € and the emoji become one question mark each, which leaves two for the overlong pair C0
    // AF and the cut-off E2. The x after the broken character must survive.
    EXPECT_EQ(from_utf8("€😀\xC0\xAF\xE2x"), "????x");
}

TEST_F(Files, TheExactNameComesFirstThenOneThatIgnoresCase) {
    fs::create_directory("Data");
    write_file("Data/A.ZEM", "capital");
    write_file("Data/a.zem", "small");
    write_file("Data/Größe", "size");

    // No folder is called "data", so Data is found by ignoring case; inside it the exact a.zem
    // wins over A.ZEM.
    EXPECT_EQ(contents("data\\a.zem"), "small");
    EXPECT_EQ(contents("DATA/A.ZEM"), "capital");
    EXPECT_EQ(contents(U"data/GRÖßE"_cp), "size");
    EXPECT_EQ(contents(U"data/größe."_cp), "size");
    EXPECT_TRUE(same_file("Data/Größe", U"data\\.\\größe"_cp));
    EXPECT_FALSE(same_file("Data/A.ZEM", "Data/a.zem"));
    // A name that leads to no file is not even the same file as itself.
    EXPECT_FALSE(same_file("absent", "absent"));

    ASSERT_TRUE(File::create(U"DATA\\Né"_cp));
    EXPECT_TRUE(fs::exists("Data/Né"));
}

TEST_F(Files, AProgramMayBeRunAndBeginsAsOne) {
    // A program needs both the permission to run and a known beginning. "\x7F" stands apart from
    // "ELF" because the E would otherwise be read as a further hex digit.
    const struct {
        const char* name;
        std::string bytes;
        bool runs;
        bool program;
    } files[] = {
        {"binary",
         "\x7F"
         "ELF\2\1",
         true, true},
        {"script", "#!/bin/sh\n", true, true},
        {"listing", "results\n", true, false},  // as every file is on some file systems
        {"idle", "#!/bin/sh\n", false, false},
        {"empty", "", true, false},
    };
    for (const auto& file : files) {
        write_file(file.name, file.bytes);
        if (file.runs) fs::permissions(file.name, fs::perms::owner_exec, fs::perm_options::add);
        EXPECT_EQ(is_program(file.name), file.program) << file.name;
    }
    EXPECT_TRUE(is_program("SCRIPT."));
    EXPECT_FALSE(is_program("gone"));
    fs::create_directory("folder");
    EXPECT_FALSE(is_program("folder"));
}

TEST_F(Files, AFileOrThePlaceOfOneThatIsNotThereYet) {
    write_file("there", "");
    fs::create_directory("sub");
    EXPECT_TRUE(same_file_or_place("THERE", "./there"));
    // Neither name exists yet, so the folder is resolved and the last part compared.
    EXPECT_TRUE(same_file_or_place("sub/../later", "later"));
    EXPECT_FALSE(same_file_or_place("there", "later"));
    EXPECT_FALSE(same_file_or_place("sub/later", "later"));
}

TEST_F(Files, FoldersAndPipesDoNotOpen) {
    fs::create_directory("folder");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const char* name : {"folder", "pipe", "absent", ""})
        EXPECT_FALSE(File::open(name)) << name;
}

TEST_F(Files, PatternsIgnoreCaseAndListOnlyFilesThatCanBeNamed) {
    fs::create_directories("sub/folder.zem");
    for (const char* name :
         {"sub/A.ZEM", "sub/ab.zem", "sub/a.zem.bak", "sub/plain", "sub/€.zem"}) {
        write_file(name, "");
    }
    EXPECT_THAT(find_files("SUB\\*.zem"), ElementsAre("A.ZEM", "ab.zem"));
    EXPECT_THAT(find_files("sub/?.Z*M"), ElementsAre("A.ZEM"));
    // "*.*" also takes names without a dot, such as "plain", but leaves out the folder and the
    // name with €, which the code page cannot express.
    EXPECT_THAT(find_files("sub/*.*"), ElementsAre("A.ZEM", "a.zem.bak", "ab.zem", "plain"));
    EXPECT_THAT(find_files("absent/*.*"), ElementsAre());
}

TEST_F(Files, AFullDiskFailsQuietlyAndAnIoErrorAsksToRetry) {
    int questions = 0;
    set_device_error_handler([&](const DeviceError& error) {
        EXPECT_EQ(error.code, 0x0B);
        // True asks for another try: the first two questions answer yes and the third gives up,
        // hence three questions in all.
        return ++questions < 3;
    });
    EXPECT_FALSE(File::open("/dev/full", Access::read_write).value().write_at(0, "x"));
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(contents("/proc/self/mem"), "") << "address 0 is not mapped";
    EXPECT_EQ(questions, 3);
    // The handler refers to the local questions, so it must be gone before the test returns.
    set_device_error_handler(nullptr);
}

TEST_F(Files, AReplacementTakesThePlaceOnlyWhenCommitted) {
    const fs::perms private_file = fs::perms::owner_read | fs::perms::owner_write;
    write_file("DATA", "old");
    fs::permissions("DATA", private_file);
    fs::create_symlink("DATA", "link");
    // The uncommitted round comes first, while DATA still holds "old". The inner block destroys
    // the replacement before the checks, which then also show that no temporary file stays behind
    // and that the link is still there.
    for (const bool commit : {false, true}) {
        {
            Replacement replacement = Replacement::begin("LINK").value();
            ASSERT_TRUE(replacement.file().write_at(0, "new"));
            if (commit) {
                ASSERT_TRUE(replacement.commit());
            }
        }
        EXPECT_EQ(read_file("DATA"), commit ? "new" : "old");
        EXPECT_THAT(find_files("*"), ElementsAre("DATA", "link"));
    }
    EXPECT_EQ(fs::status("DATA").permissions(), private_file);
    EXPECT_FALSE(Replacement::begin("absent/DATA"));
}

TEST_F(Files, AKillInTheMiddleOfASaveLeavesTheOldFile) {
    write_file("DATA", "old");
    const auto save_until_killed = [] {
        Replacement replacement = Replacement::begin("DATA").value();
        // SIGKILL cannot be caught, so no destructor gets to tidy up. If the write fails, the
        // function returns and the check for the signal fails.
        if (replacement.file().write_at(0, "half of the new")) std::raise(SIGKILL);
    };
    // The save runs in a child process, so the kill does not end the test program.
    EXPECT_EXIT(save_until_killed(), ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(read_file("DATA"), "old");
}

TEST_F(Files, ThePrinterAppendsToItsFileOrIsNotReady) {
    unsetenv("ZEM_PRINTER");
    EXPECT_TRUE(printer_ready());
    // Asking whether the printer is ready must not create its file.
    EXPECT_FALSE(fs::exists("printer.prn"));
    EXPECT_TRUE(print("one") && print("two"));
    EXPECT_EQ(read_file("printer.prn"), "onetwo");

    for (const char* name : {"absent/printer", "."}) {
        setenv("ZEM_PRINTER", name, 1);
        EXPECT_FALSE(printer_ready());
        EXPECT_FALSE(print("x"));
    }
    // Here the file opens and only the writing fails, which print has to report as well.
    setenv("ZEM_PRINTER", "/dev/full", 1);
    EXPECT_FALSE(print("x"));
    // The environment belongs to the whole process, so later tests would inherit the setting.
    unsetenv("ZEM_PRINTER");
}

}  // namespace
}  // namespace zem::platform
