/*
 * Checks how typed file names are completed and combined with directories, and which names a
 * directory listing returns. The name functions work on text alone, whereas the listing tests
 * create real files in a work folder. A listing carries either its names or the reason for its
 * failure.
 */
#include "framework/data/files/file_names.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/data/files/file_unit.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using ::testing::ElementsAre;

TEST(FileNames, AreCompletedInTheirLastComponentOnly) {
    // Blanks around the name are dropped, and a dot in a directory does not count as an extension.
    // A completed name may have 38 characters: 34 letters and ".ZEM" just fit, while 35 letters
    // are left without it.
    const std::pair<std::string, std::string> names[] = {
        {"  MYDATA  ", "MYDATA.ZEM"},
        // An extension is kept whole, and a blank is part of the name.
        {"MYDATA.TEXT", "MYDATA.TEXT"},
        {"out.listing", "out.listing"},
        {" my list.txt ", "my list.txt"},
        {"my data", "my data.ZEM"},
        {"A:B", "A:B.ZEM"},
        {"bare.", "bare."},
        {"../data", "../data.ZEM"},
        {"trial.1999\\data", "trial.1999\\data.ZEM"},
        {std::string(34, 'a'), std::string(34, 'a') + ".ZEM"},
        {std::string(35, 'a'), std::string(35, 'a')},
    };
    for (const auto& [typed, completed] : names)
        EXPECT_EQ(dat_complete_file_name(typed), completed);
    // Refused are a blank name, a drive of two letters, a "~" and a name without any letter.
    for (const char* invalid : {"", "   ", "AB:C", "~data", "1234.567"}) {
        EXPECT_EQ(dat_complete_file_name(invalid), std::nullopt) << invalid;
    }

    // A separator is added only where one is missing, and none follows a drive's colon.
    const std::pair<const char*, const char*> in_directories[] = {{"", "A.ZEM"},
                                                                  {"wd", "wd/A.ZEM"},
                                                                  {"wd/", "wd/A.ZEM"},
                                                                  {"a\\b\\", "a\\b\\A.ZEM"},
                                                                  {"C:", "C:A.ZEM"}};
    for (const auto& [directory, path] : in_directories) {
        EXPECT_EQ(dat_in_directory(directory, "A.ZEM"), path) << directory;
    }
    EXPECT_EQ(dat_in_directory("/home/wd", ""), "/home/wd/");

    EXPECT_EQ(dat_replace_extension("SURV.ZEM", "s"), "SURV.s");
    EXPECT_EQ(dat_replace_extension("../d", "s"), "../d.s");
    // The extension comes back in capitals, and the dot in "a.b" is not mistaken for the start of
    // one.
    EXPECT_EQ(con_file_extension("a.b/surv.zem"), "ZEM");
    EXPECT_EQ(con_file_extension("a.b/surv"), "");
}

TEST(DirectoryListing, HasTheFilesOfAPatternOrOfAnExtension) {
    const WorkFolder folder;
    // A directory whose name fits the pattern, which must not be listed among the files.
    std::filesystem::create_directories("v1.0/SUB.ZEM");
    // Nor are names listed that cannot be typed: with a "~" or no letter. A blank is a character.
    for (const char* name : {"ZEBRA.ZEM", "ALPHA.ZEM", "MID", "A_LONG_NAME.ZEM", ".hidden",
                             "two words.ZEM", "old~1.ZEM", "1234.567"}) {
        write_file(std::filesystem::path("v1.0") / name, "");
    }

    // Names are in character code order, so capitals come before small letters and "_" after "L".
    // A file without an extension gets a final dot.
    EXPECT_THAT(dat_list_directory("v1.0/").names,
                ElementsAre("ALPHA.ZEM", "A_LONG_NAME.ZEM", "MID.", "ZEBRA.ZEM", "two words.ZEM"));
    // Only the extension of a full name counts here: "any" matches nothing, yet the .ZEM files are
    // listed and MID drops out.
    EXPECT_THAT(dat_list_directory("v1.0/any.zem").names,
                ElementsAre("ALPHA.ZEM", "A_LONG_NAME.ZEM", "ZEBRA.ZEM", "two words.ZEM"));
    EXPECT_THAT(dat_list_directory("v1.0\\z*.*").names, ElementsAre("ZEBRA.ZEM"));
    EXPECT_TRUE(dat_file_exists("v1.0/MID.")) << "a listed name leads to its file";
    EXPECT_EQ(dat_list_directory("1:*.*").failure, DirectoryListing::Failure::bad_drive);
}

TEST(DirectoryListing, HasRoomFor666Names) {
    const WorkFolder folder;
    // Each name has a letter, so all 666 can be listed. The file added below is number 667.
    for (int i = 0; i < 666; ++i)
        write_file("F" + std::to_string(i), "");
    EXPECT_EQ(dat_list_directory("").failure, std::nullopt);

    write_file("LAST", "");
    EXPECT_EQ(dat_list_directory("").failure, DirectoryListing::Failure::too_many_files);
}

}  // namespace
}  // namespace zem::test
