/*
 * Writes data files derived from the patients file and opens them again to see what was saved. A
 * derived file is created from a layout, filled by cases or by plain rows, and takes its final
 * name with commit; one destroyed before that must leave the folder as it was. Kept variables are
 * stored in ascending order of their source numbers, followed by the new ones.
 */
#include "modules/common/data/derived_file.hpp"

#include <filesystem>

#include "framework/console/text/text.hpp"
#include "tests/support/patients.hpp"

namespace zem {
namespace {

using testing::ElementsAre;

class DerivedFiles : public test::PatientsTest {
protected:
    static std::optional<DerivedFile> create(std::string_view name, const DerivedLayout& layout) {
        return DerivedFile::create(name, dat_current_file(), layout);
    }

    // Decodes one stored case, counted from 1. The record buffer must have the file's record size
    // and the result one place per variable before they are filled.
    static std::vector<double> values_of(const DataFile& file, std::int64_t case_number) {
        std::string record(file.record_size(), '\0');
        EXPECT_EQ(file.read_records(case_number, record), 1U);
        std::vector<double> values(file.variable_count());
        file.decode_values(record, values);
        return values;
    }

    // Counts the entries directly in the test folder, so a leftover temporary file there would
    // show.
    std::ptrdiff_t files_in_folder() const {
        return std::distance(std::filesystem::directory_iterator(folder.path()), {});
    }
};

TEST_F(DerivedFiles, ScoresAreReadBackWithTheKeptVariablesTheirLabelsAndTheCaseNames) {
    // SEX is listed before DOSE, yet DOSE is saved as variable 1 and SEX as variable 2.
    auto scores =
        create("SCORES.ZEM", {.header = "Scores",
                              .kept_variables = {SEX, DOSE},
                              .new_variables = {new_variable("Root_ 1", SCORE_FORMAT_WORD)},
                              .case_names = true})
            .value();
    const PassEnd end = dat_for_each_case(
        [&](const Case& c) { return scores.add_case(c, std::array{c.value(ID) / 7}); });
    ASSERT_EQ(end, PassEnd::complete);
    ASSERT_TRUE(scores.commit());

    const auto saved = std::get<DataFile>(DataFile::open("SCORES.ZEM"));
    EXPECT_EQ(saved.description().header, "Scores");
    EXPECT_EQ(saved.case_count(), CASES);
    EXPECT_EQ(saved.variable(1).missing_code, 99);
    EXPECT_EQ(dat_lookup_text_value(saved.variable(1), 7), "HIGH");
    EXPECT_EQ(saved.variable(2).long_label, "Sex of the patient");
    EXPECT_EQ(saved.variable(2).format_word, 0x0104);
    EXPECT_EQ(saved.variable(2).text_values.at(1).long_text, "A woman");
    // The inner blank of "Root_ 1" is gone, and the name is filled up to eight characters from the
    // left.
    EXPECT_EQ(saved.variable(3).name, "  Root_1");
    EXPECT_EQ(trim_end(saved.case_name(CASES).value()), "P400");
    EXPECT_THAT(values_of(saved, CASES), ElementsAre(1.5, 2, CASES / 7.0));
}

TEST_F(DerivedFiles, ATablesRowsFollowItsVariablesIntoAscendingOrderWithoutCaseNames) {
    // The kept format word replaces the variables' own: SEX reads back with 9 here and with 0x0104
    // in the test above.
    auto table =
        create("TABLE.ZEM", {.kept_variables = {SEX, ID, DOSE},
                             .kept_format_word = TABLE_FORMAT_WORD,
                             .new_variables = {new_variable("FREQUNCY", TABLE_FORMAT_WORD)}})
            .value();
    // The row follows the order of the layout: SEX 30, ID 10, DOSE 20 and the new variable 55. It
    // is saved as 10, 20, 30, 55.
    ASSERT_TRUE(table.add_row(std::array{30.0, 10.0, 20.0, 55.0}));
    ASSERT_TRUE(table.commit());

    const auto saved = std::get<DataFile>(DataFile::open("TABLE.ZEM"));
    EXPECT_EQ(saved.description().case_name_length, 0);
    EXPECT_EQ(saved.variable(3).name, "SEX");
    EXPECT_EQ(saved.variable(3).format_word, 9);
    EXPECT_THAT(values_of(saved, 1), ElementsAre(10, 20, 30, 55));
}

TEST_F(DerivedFiles, AnInterruptedSaveLeavesTheOldFileAndNothingElse) {
    test::write_file("OLD.ZEM", "precious");
    // Counted after OLD.ZEM is written, so that the old file is part of both counts.
    const auto before = files_in_folder();
    {
        // The block ends without a commit, and the destructor has to clean up. The many rows make
        // it unlikely that they are still waiting in a memory buffer at that point.
        auto file = create("OLD.ZEM", {.kept_variables = {ID}}).value();
        for (int i = 0; i < 100'000; ++i)
            ASSERT_TRUE(file.add_row(std::array{1.0}));
    }
    EXPECT_EQ(test::read_file("OLD.ZEM"), "precious");
    EXPECT_EQ(files_in_folder(), before);
}

TEST_F(DerivedFiles, RefusesItsOwnSourceAndVariablesThatItCannotKeep) {
    // The source is recognised although its path is spelled with a leading "./".
    EXPECT_FALSE(create("./patients.zem", {.kept_variables = {ID}}));
    EXPECT_FALSE(create("NEW.ZEM", {.kept_variables = {ID, SEX, ID}}));
    // Variables are numbered from 1, so 0 is refused, as is 5, which lies past the last one. In
    // the final call the kept ID makes one variable more than MAX_VARIABLES.
    EXPECT_FALSE(create("NEW.ZEM", {.kept_variables = {0}}));
    EXPECT_FALSE(create("NEW.ZEM", {.kept_variables = {5}}));
    EXPECT_FALSE(create("NEW.ZEM", {.kept_variables = {ID},
                                    .new_variables = std::vector<Variable>(MAX_VARIABLES)}));
}

}  // namespace
}  // namespace zem
