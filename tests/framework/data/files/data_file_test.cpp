/*
 * Writes byte images to a work folder, opens them as data files and checks what the reader returns
 * or why it refuses. Most tests start from one of two sound images and patch a few bytes at a
 * known offset, so that a single field is wrong. A refusal comes back as a value with a reason. A
 * file that opens is read one record at a time, and the record is then decoded into doubles.
 */
#include "framework/data/files/data_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/console/text/number_format.hpp"
#include "tests/support/laid_bytes.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using Reason = FileRefusal::Reason;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

class DataFileTest : public ::testing::Test {
protected:
    static std::variant<DataFile, FileRefusal> try_open(std::string_view bytes) {
        write_file("A.ZEM", bytes);
        return DataFile::open("A.ZEM");
    }

    // For images that must open: std::get throws if the file was refused, which fails the test at
    // once.
    static DataFile open(std::string_view bytes) { return std::get<DataFile>(try_open(bytes)); }

    /// Empty when the file does not hold the case.
    static std::vector<double> values_of(const DataFile& file, int case_number) {
        std::string record(file.record_size(), '\0');
        // The record buffer must already have the file's record size, and the values one place for
        // each variable. A case cut short counts as not read.
        if (file.read_records(case_number, record) != 1) return {};
        std::vector<double> values(file.variable_count());
        file.decode_values(record, values);
        return values;
    }

    // As a member, the folder lasts for the whole test, so that relative names such as A.ZEM stay
    // inside it.
    WorkFolder folder;
};

TEST_F(DataFileTest, ReadsEveryPartOfAFileLaidByHand) {
    const DataFile file = open(labelled_file());

    EXPECT_EQ(file.description().header, "Laid by hand");
    EXPECT_EQ(file.case_count(), 2);
    // BEFORE and AFTER must show the same list, because one of them only refers to the other's
    // text values.
    const auto answers = ElementsAre(FieldsAre(1, "YES", ""), FieldsAre(2, "no", "Not yet"));
    EXPECT_THAT(file.description().variables,
                ElementsAre(FieldsAre("    DOSE", -9999, 0x0803, "Dose in mg",
                                      ElementsAre(FieldsAre(0.1F, "TRACE", "Tiny"))),
                            FieldsAre("BEFORE", -1, 0, "", answers),
                            FieldsAre("AFTER", 99, 7, "Week 4", answers)));
    EXPECT_THAT(values_of(file, 1), ElementsAre(2.5, 1, 2));
    EXPECT_THAT(values_of(file, 2), ElementsAre(0.1F, -1, 1));
    EXPECT_EQ(file.case_name(1), "Ann");
    EXPECT_EQ(file.case_name(2), "Boris");

    // The text value was stored as 0.1F, which differs from 0.1 as a double, and still has to be
    // found.
    EXPECT_EQ(dat_lookup_text_value(file.variable(1), 0.1), "TRACE");
    EXPECT_EQ(dat_lookup_text_value(file.variable(3), 3), std::nullopt);
    // Trailing blanks do not matter in a lookup by text, but upper and lower case do.
    EXPECT_EQ(dat_lookup_text_code(file.variable(3), "no      "), 2);
    EXPECT_EQ(dat_lookup_text_code(file.variable(3), "NO"), std::nullopt);
}

TEST_F(DataFileTest, EightByteValuesAreNotNarrowed) {
    const DataFile file = open(plain_file());

    // These values would not survive a trip through float: 1e-300 would become 0, and 16777217,
    // which is 2^24 + 1, would become 16777216.
    EXPECT_THAT(values_of(file, 1), ElementsAre(0.3, 1e-300));
    EXPECT_THAT(values_of(file, 2), ElementsAre(16777217, -0.1));
    EXPECT_TRUE(file.variable(2).is_missing(-0.1));
}

TEST_F(DataFileTest, AMarkAmongFourByteValuesStaysThatMark) {
    // Cases start at 512 and each begins with a name of five bytes, so 517 is the first value of
    // case 1.
    const DataFile file =
        open(patched(labelled_file(), 517, floats({con_make_missing4(Mark::dots)})));

    // Comparing the bits demands this very mark, not just some value that counts as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(values_of(file, 1).front()),
              std::bit_cast<std::uint64_t>(con_make_missing8(Mark::dots)));
}

TEST_F(DataFileTest, CasesStartAtTheFirstMultipleOf512BehindTheAreas) {
    // The blocks end at 216, and the other two areas take 64 bytes.
    for (const auto& [long_texts, start] : {std::pair{232, 512}, std::pair{233, 1024}}) {
        // 216 + 64 + 232 is exactly 512, so the cases start there. One byte more gives 513, which
        // is rounded up to 1024.
        std::string bytes = patched(labelled_file(), labelled::AREA_SIZES + 8, longs({long_texts}));
        // The zeros push the cases back to the expected start: none for 512, and 512 of them for
        // 1024.
        bytes.insert(512, start - 512, '\0');
        EXPECT_THAT(values_of(open(bytes), 1), ElementsAre(2.5, 1, 2)) << long_texts;
    }
}

TEST_F(DataFileTest, TakesWhatOtherWritersMayLeaveInAHeader) {
    // Only the low 16 bits of the variable count matter, so 0x7777'0003 still means 3. With a
    // value size of 2 the values are still read as four bytes each.
    std::string bytes = patched(labelled_file(), 12, longs({0x7777'0003, 2}));  // n, value size
    // A negative word is accepted here and at +14, whereas one at +0 or +12 makes the reader
    // refuse the file.
    bytes = patched(bytes, labelled::AREA_SIZES + 2, words({-1}));
    bytes = patched(bytes, labelled::AREA_SIZES + 14, words({-1}));
    EXPECT_THAT(values_of(open(bytes), 1), ElementsAre(2.5, 1, 2));

    // Five more words in the block table shift what follows by 10 bytes. Erasing 10 bytes just
    // before 512 puts the cases back in place.
    const std::string ten_blocks =
        patched(plain_file(), 20, longs({10})).insert(34, words({0, -1, 2, 2, 2})).erase(502, 10);
    EXPECT_THAT(values_of(open(ten_blocks), 1), ElementsAre(0.3, 1e-300));

    const std::string no_cases = patched(patched(plain_file(), 8, longs({0})), 52, words({3}));
    EXPECT_EQ(open(no_cases.substr(0, 170)).case_count(), 0);
}

TEST_F(DataFileTest, RefusesAHeaderThatContradictsItselfOrTheFile) {
    using namespace labelled;
    // Rows without a reason expect not_a_zem_file. The variable count shows that the order of
    // checks matters: 4 merely exceeds the names, while 301 exceeds them too but must be reported
    // as too many variables. The huge counts would overflow 32-bit sizes if multiplied before
    // being checked.
    const struct {
        const char* what;
        std::size_t offset;
        std::string patch;
        Reason reason = Reason::not_a_zem_file;
    } damages[] = {
        {"magic", 0, "ZEN "},
        {"a matrix", 4, longs({-9875}), Reason::wrong_type},
        {"no cases", 8, longs({0}), Reason::empty},
        {"no variables", 12, longs({0}), Reason::empty},
        {"301 variables", 12, longs({301}), Reason::too_many_variables},
        {"more variables than names", 12, longs({4})},
        {"negative variables", 12, longs({-1})},
        {"value size 5", 16, longs({5})},
        {"value size against the missing codes", 16, longs({8})},
        {"no blocks", 20, longs({0})},
        {"too few blocks", 20, longs({7})},
        {"two billion blocks", 20, longs({0x7FFFFFFF})},
        {"short area sizes", BLOCK_TABLE, words({12})},
        {"block beyond the file", BLOCK_TABLE + 2, words({32767})},
        {"absent block before the areas", BLOCK_TABLE + 6, words({0})},
        {"negative area", AREA_SIZES, words({-22})},
        {"area beyond the file", AREA_SIZES + 4, longs({0x7FFFFFFF})},
        {"long texts without text values", AREA_SIZES + 4, longs({0})},
        {"negative case name", AREA_SIZES + 12, words({-5})},
        {"case name longer than the file", AREA_SIZES + 12, words({30000})},
    };
    for (const auto& damage : damages) {
        const auto result = try_open(patched(labelled_file(), damage.offset, damage.patch));
        // An ASSERT, because the std::get on the next line would throw if the file had opened.
        ASSERT_TRUE(std::holds_alternative<FileRefusal>(result)) << damage.what;
        EXPECT_EQ(std::get<FileRefusal>(result).reason, damage.reason) << damage.what;
    }
}

TEST_F(DataFileTest, AFileCutBeforeItsCasesIsRefusedAndOneCutInsideThemOpens) {
    const std::string bytes = labelled_file();
    // The fixed part of the header ends at byte 24, behind the block count at 20. A shorter file
    // cannot be read at all; a longer one contradicts its own header.
    for (std::size_t size = 0; size < 512; ++size) {
        EXPECT_EQ(std::get<FileRefusal>(try_open(bytes.substr(0, size))).reason,
                  size < 24 ? Reason::unreadable : Reason::not_a_zem_file);
    }
    // Without its last byte the file still claims two cases, but only the first can be read whole.
    const DataFile file = open(bytes.substr(0, bytes.size() - 1));
    EXPECT_THAT(values_of(file, 1), ElementsAre(2.5, 1, 2));
    EXPECT_THAT(values_of(file, 2), IsEmpty());
}

TEST_F(DataFileTest, ALabelThatLeavesItsAreaIsAbsent) {
    using namespace labelled;
    const auto damaged = [](std::size_t offset, const std::string& patch, int variable) {
        return open(patched(labelled_file(), offset, patch)).variable(variable);
    };
    // Text values are 14 bytes each and the area holds three. Variable 2 starts at the second, so
    // a count of 3 would run past the end.
    EXPECT_THAT(damaged(COUNTS + 2, words({3}), 2).text_values, IsEmpty());
    EXPECT_THAT(damaged(COUNTS + 2, words({-3}), 2).text_values, IsEmpty()) << "a ring of aliases";
    // A negative count refers to another variable's list, and there is no variable 4.
    EXPECT_THAT(damaged(COUNTS + 4, words({-4}), 3).text_values, IsEmpty());
    EXPECT_THAT(damaged(OFFSETS + 4, longs({-14}), 2).text_values, IsEmpty());
    // Only the long text is dropped; the text value itself must remain, or at(0) would throw.
    EXPECT_EQ(damaged(BASES, longs({21}), 1).text_values.at(0).long_text, "");
    EXPECT_EQ(damaged(TEXT_VALUES + 12, words({17}), 1).text_values.at(0).long_text, "");
    EXPECT_EQ(damaged(LONG_TEXTS + 13, "\x08", 2).text_values.at(1).long_text, "");
    // The length byte at 11 is followed by 10 characters, which ends the area at 22. A length of
    // 11 would need a 23rd byte, so the label is absent.
    EXPECT_EQ(damaged(LONG_LABELS + 11, "\x0B", 1).long_label, "");
    EXPECT_EQ(damaged(LONG_LABELS, words({4}), 1).long_label, "Dose in mg");
}

TEST_F(DataFileTest, NoSingleWrongByteLeadsTheReaderOutOfAnArea) {
    const std::string sound = labelled_file();
    for (std::size_t offset = 0; offset < 301; ++offset) {
        // As signed bytes these are 0, 1, the largest, the smallest and -1, the values most likely
        // to upset a count or an offset.
        for (const char byte : {'\x00', '\x01', '\x7F', '\x80', '\xFF'}) {
            // The explicit length of 1 is needed because a zero byte would end a C string.
            const auto result = try_open(patched(sound, offset, {&byte, 1}));
            const auto* file = std::get_if<DataFile>(&result);
            if (!file) continue;
            // The result does not matter here; the call is made to drive the reader through the
            // damaged layout.
            values_of(*file, 2);
            for (const Variable& variable : file->description().variables) {
                // No label can be longer than its 22-byte area, and no list longer than the three
                // text values in the file.
                EXPECT_LE(variable.long_label.size(), 22U) << offset;
                EXPECT_LE(variable.text_values.size(), 3U) << offset;
            }
        }
    }
}

}  // namespace
}  // namespace zem::test
