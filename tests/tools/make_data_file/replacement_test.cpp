#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

int make_data_file(const std::string& arguments) {
    const std::string command =
        std::string(ZEM_BIN_DIR) + "/make_data_file " + arguments + " 2>/dev/null";
    return std::system(command.c_str());
}

// An output file that exists is replaced only when asked, and only when it is a data file.
TEST(MakeDataFile, ReplacesOnlyADataFileAndOnlyWhenAsked) {
    const WorkFolder folder;
    write_file("in.csv", "X\n1\n2\n");
    write_file("notes.txt", "mine");
    EXPECT_NE(make_data_file("in.csv notes.txt"), 0);
    EXPECT_NE(make_data_file("--replace in.csv notes.txt"), 0);
    EXPECT_EQ(read_file("notes.txt"), "mine");

    EXPECT_EQ(make_data_file("in.csv DATA.ZEM"), 0);
    const std::string first = read_file("DATA.ZEM");
    write_file("in.csv", "X\n1\n2\n3\n");
    EXPECT_NE(make_data_file("in.csv DATA.ZEM"), 0);
    EXPECT_EQ(read_file("DATA.ZEM"), first);
    EXPECT_EQ(make_data_file("--replace in.csv DATA.ZEM"), 0);
    EXPECT_GT(read_file("DATA.ZEM").size(), first.size());
}

}  // namespace
}  // namespace zem::test
