/*
 * Checks the selection file byte by byte against an image laid by hand, which the reader must
 * understand and the writer must reproduce. The image has a head with the title, then three
 * counts, the constants, the postfix tokens and the text of the condition. The damage tests patch
 * or cut this image and expect a file that still reads but has no condition. A token for a
 * variable beyond those of the data is a milder case: the text survives and only the compiled form
 * is dropped.
 */
#include "framework/data/selection/selection_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/laid_bytes.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using ::testing::ElementsAre;

// Patches depend on these offsets. The head fills 512 bytes and two 2-byte words follow, so the
// counts start at 516; they take 6 bytes and the one double 8, which puts the tokens at 530.
constexpr std::size_t COUNTS = 516;  // next constant token, postfix end, text end
constexpr std::size_t TOKENS = 530;

/// For `plain_file`.
std::string selection_file() {
    const std::string head = "ZEM " + longs({-9874, 2, 2, 8, 2}) + words({20, 80}) +
                             std::string(20, '\0') + filled("Chosen", 80, ' ');
    // Each count is one past the last entry: 1002 means one constant, 8 means seven tokens and 16
    // means a text of 15 characters. A change to the tokens or the text needs its count changed
    // too.
    return filled(head, 512, '\0') + words({1, 1, 1002, 8, 16}) + doubles({0.3}) +
           words({1, 1001, -1, 0, 2, -3, -9}) + filled("V1=0.3 or V0>V2", 152, ' ');
}

class SelectionFileTest : public ::testing::Test {
protected:
    // The 2 is the number of variables in the data. std::get throws if the file as a whole is
    // refused, so the damage tests also prove that the rest of it still reads.
    static SelectionFile load(std::string_view bytes) {
        write_file("A.s", bytes);
        return std::get<SelectionFile>(dat_read_selection_file("A.s", 2));
    }

    WorkFolder folder;
};

TEST_F(SelectionFileTest, ReadsAFileLaidByHand) {
    const SelectionFile file = load(selection_file());

    EXPECT_EQ(file.header, "Chosen");
    EXPECT_EQ(file.value_size, ValueSize::double_precision);
    ASSERT_TRUE(file.condition);
    EXPECT_EQ(file.condition->text, "V1=0.3 or V0>V2");
    EXPECT_TRUE(file.condition->include);
    EXPECT_FALSE(file.condition->changed);
    EXPECT_THAT(file.condition->compiled.constants, ElementsAre(0.3));
    EXPECT_THAT(file.condition->compiled.postfix, ElementsAre(1, 1001, -1, 0, 2, -3, -9));
}

TEST_F(SelectionFileTest, WritesTheSameBytes) {
    write_file("A.ZEM", plain_file());
    const DataFile data = std::get<DataFile>(DataFile::open("A.ZEM"));
    SelectionCondition condition{.text = "V1=0.3 or V0>V2", .include = true, .changed = true};
    condition.compiled =
        std::get<CompiledCondition>(dat_compile_condition(condition.text, data.description()));

    // The condition is marked as changed here, yet the bytes equal an image that reads back as
    // unchanged.
    ASSERT_TRUE(dat_write_selection_file("B.s", "Chosen", condition, data));
    EXPECT_EQ(read_file("B.s"), selection_file());
    // A folder that does not exist makes the writer return false.
    EXPECT_FALSE(dat_write_selection_file("nowhere/B.s", "Chosen", condition, data));
}

TEST_F(SelectionFileTest, ADamagedBodyGivesNoCondition) {
    const struct {
        const char* what;
        std::size_t offset;
        std::string patch;
    } damages[] = {
        {"fewer than no constants", COUNTS, words({1000})},
        {"more constants than the table holds", COUNTS, words({1078})},
        {"no tokens", COUNTS + 2, words({1})},
        {"negative postfix end", COUNTS + 2, words({-8})},
        {"two results", COUNTS + 2, words({7})},
        {"half a relation", COUNTS + 2, words({6})},
        {"text end 0", COUNTS + 4, words({0})},
        {"text end behind the text", COUNTS + 4, words({154})},
        {"a variable that no data file has", TOKENS, words({1000})},
        {"a constant that the table lacks", TOKENS + 2, words({1002})},
        {"AND for a relation", TOKENS + 4, words({-8})},
        {"OR before its second operand", TOKENS + 6, words({-9, 0, 2, -3})},
        {"a bracket", TOKENS + 12, words({-10})},
    };
    // The blanks keep a raised count from running past the end of the file. Without them, 1078 (77
    // constants, 616 bytes) could be refused for a short file and not for the count itself.
    const std::string room_behind(1000, ' ');
    for (const auto& damage : damages) {
        const std::string bytes = patched(selection_file(), damage.offset, damage.patch);
        EXPECT_FALSE(load(bytes + room_behind).condition) << damage.what;
    }
    // The head with its title ends at byte 128. Each length from there to one byte short of the
    // whole must lose the condition.
    for (std::size_t size = 128; size < selection_file().size(); ++size) {
        EXPECT_FALSE(load(selection_file().substr(0, size)).condition) << size;
    }
}

TEST_F(SelectionFileTest, AVariableThatTheDataLackKeepsTheTextToBeCompiledAgain) {
    // Token 3 is a possible variable number, but the data have two. That is unlike the 1000 in the
    // damage table, which costs the condition altogether.
    const SelectionFile file = load(patched(selection_file(), TOKENS, words({3})));
    ASSERT_TRUE(file.condition);
    EXPECT_EQ(file.condition->text, "V1=0.3 or V0>V2");
    EXPECT_TRUE(file.condition->compiled.postfix.empty());
}

}  // namespace
}  // namespace zem::test
