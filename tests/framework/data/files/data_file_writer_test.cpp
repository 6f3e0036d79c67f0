/*
 * Saves data files through DataFileWriter and checks them against the images laid by hand, or by
 * reading them back. A writer is created from a description, takes the cases one by one and
 * replaces the target only at commit. Creation fails when the description does not fit the format,
 * and a failed write makes the later commit fail too.
 */
#include "framework/data/files/data_file_writer.hpp"

#include <gtest/gtest.h>

#include "tests/support/file_size_limit.hpp"
#include "tests/support/laid_bytes.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

TEST(DataFileWriter, WritesTheBytesThatWereLaidByHand) {
    const WorkFolder folder;
    auto plain = DataFileWriter::create(
        "PLAIN.ZEM", {.header = "Plain",
                      .value_size = ValueSize::double_precision,
                      .variables = {{.name = "X"}, {.name = "Y", .missing_code = -0.1}}});
    // The order of the chain matters: a failed creation stops it before the writer is used, and a
    // failed case stops it before the commit.
    ASSERT_TRUE(plain && plain->add_case({{0.3, 1e-300}}) && plain->add_case({{16777217, -0.1}}) &&
                plain->commit());
    EXPECT_EQ(read_file("PLAIN.ZEM"), plain_file());
}

TEST(DataFileWriter, LabelsTextValuesAndCaseNamesComeBack) {
    const WorkFolder folder;
    write_file("A.ZEM", labelled_file());
    // The description is copied out, because the DataFile it belongs to is a temporary that ends
    // with this statement.
    const DataDescription description = std::get<DataFile>(DataFile::open("A.ZEM")).description();

    auto writer = DataFileWriter::create("B.ZEM", description);
    // The file has room for five characters of a case name, so "Borislav" has to be stored as
    // "Boris" for the bytes to match.
    ASSERT_TRUE(writer && writer->add_case({{2.5, 1, 2}}, "Ann") &&
                writer->add_case({{0.1, -1, 1}}, "Borislav") && writer->commit());

    // Only the cases are compared byte by byte. The labels in front of them are checked by reading
    // them back.
    EXPECT_EQ(read_file("B.ZEM").substr(512), labelled_file().substr(512));
    const DataFile copy = std::get<DataFile>(DataFile::open("B.ZEM"));
    EXPECT_EQ(copy.variable(1).long_label, "Dose in mg");
    EXPECT_EQ(copy.variable(1).text_values.at(0).long_text, "Tiny");
    EXPECT_EQ(copy.variable(3).text_values.at(0).long_text, "");
    EXPECT_EQ(copy.variable(3).text_values.at(1).long_text, "Not yet");
    EXPECT_EQ(dat_lookup_text_code(copy.variable(3), "no"), 2);
}

TEST(DataFileWriter, AFailedSaveKeepsTheOldFileAndLeavesNothingElse) {
    const WorkFolder folder;
    write_file("A.ZEM", "precious");
    auto writer = DataFileWriter::create("A.ZEM", {.variables = {{.name = "X"}}});
    ASSERT_TRUE(writer);

    bool written = true;
    {
        const FileSizeLimit limit(1000);
        // Stops at the first failure. The upper bound only keeps the test finite if the limit
        // should have no effect.
        for (int i = 0; i < 100'000 && written; ++i)
            written = writer->add_case({{1.0}});
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(writer->commit()) << "cases are missing, although there is room again";

    // The writer must be gone before the folder is counted, since its destruction may still remove
    // what it wrote. The one entry left is the old A.ZEM.
    writer.reset();
    EXPECT_EQ(read_file("A.ZEM"), "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST(DataFileWriter, RefusesWhatTheFormatCannotHold) {
    const WorkFolder folder;
    const Variable wordy{.text_values =
                             std::vector(730, TextValueRecord{1, "A", filled("", 40, 'a')})};

    // Three descriptions that must fail at creation: no variables, one more than the 300 allowed,
    // and more label text than the file can address.
    EXPECT_FALSE(DataFileWriter::create("A.ZEM", {}));
    EXPECT_FALSE(DataFileWriter::create("A.ZEM", {.variables = std::vector<Variable>(301)}));
    EXPECT_FALSE(DataFileWriter::create("A.ZEM", {.variables = {wordy}}));
}

}  // namespace
}  // namespace zem::test
