/*
 * Checks the CSV import by writing a data file and reading it back through DataFile, and by
 * comparing the reports and errors it gives. The file name is relative, so each test first makes a
 * WorkFolder, which must outlive the files used in it.
 */
#include "tools/make_data_file/csv_import.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/code_page.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;

// An empty result of import_csv means success. std::get throws if the file does not open as a
// DataFile.
DataFile imported(std::string_view csv, const ImportOptions& options = {}) {
    EXPECT_FALSE(import_csv(csv, "A.ZEM", options));
    return std::get<DataFile>(DataFile::open("A.ZEM"));
}

// Joins the cases into one flat list, row by row. Records count from 1, and the loop ends at the
// first number for which no single record is read.
std::vector<double> all_values(const DataFile& file) {
    std::vector<double> all;
    std::vector<double> values(file.variable_count());
    std::string record(file.record_size(), '\0');
    for (int number = 1; file.read_records(number, record) == 1; ++number) {
        file.decode_values(record, values);
        all.insert(all.end(), values.begin(), values.end());
    }
    return all;
}

TEST(CsvImport, TakesNumbersWordsAndEmptyCellsAsASpreadsheetWritesThem) {
    const WorkFolder folder;
    const DataFile file = imported(
        "\xEF\xBB\xBF\"X\",Place of birth\r\n"
        "+.5, Köln\r\n"
        "-1e3,\"Paris, \"\"Texas\"\"\"\r\n"
        "\r\n"
        ",Köln\r\n"
        "0.3,",
        {.header = "Births", .value_size = ValueSize::double_precision});

    EXPECT_EQ(file.description().header, "Births");
    EXPECT_EQ(file.variable(1).name, "X");
    EXPECT_EQ(file.variable(2).name, "Place of");
    EXPECT_EQ(file.variable(2).long_label, "Place of birth");
    EXPECT_THAT(
        file.variable(2).text_values,
        ElementsAre(FieldsAre(1, U"Köln"_cp, ""), FieldsAre(2, "Paris, \"", "Paris, \"Texas\"")));
    // Words become codes in order of appearance, so Köln is 1 both times and Paris 2. The blank
    // line adds no case, and the empty cells read as -9999.
    EXPECT_THAT(all_values(file), ElementsAre(0.5, 1, -1000, 2, -9999, 1, 0.3, -9999));
}

TEST(CsvImport, ABlankLineOfASingleColumnIsMissingData) {
    const WorkFolder folder;
    // The expected 0.3F shows that values are stored in 4 bytes unless asked otherwise.
    EXPECT_THAT(all_values(imported("X\n0.3\n\n2\n")), ElementsAre(0.3F, -9999, 2));
}

TEST(CsvImport, NamesTheNumbersThatTheFileCannotHoldAndWritesThemAllTheSame) {
    const WorkFolder folder;
    const std::string csv = "N,X\n1,-9999\n2,1E-50\n3,-9999.0001\n4,2E-40\n5,1E-30\n-9999,0\n";
    std::vector<std::string> reports;
    const auto report = [&](const AlteredValue& value) {
        std::ostringstream text;
        text << value.line << ' ' << value.column_number << ' ' << value.column << ' ' << value.cell
             << " as " << (value.reads_as ? std::to_string(*value.reads_as) : "missing");
        reports.push_back(text.str());
    };
    const DataFile file = imported(csv, {.on_altered_value = report});
    EXPECT_THAT(reports, ElementsAre("2 2 X -9999 as missing", "3 2 X 1E-50 as 0.000000",
                                     "4 2 X -9999.0001 as missing", "5 2 X 2E-40 as 0.000000",
                                     "7 1 N -9999 as missing"));
    EXPECT_THAT(all_values(file),
                ElementsAre(1, -9999, 2, 0, 3, -9999, 4, 2E-40F, 5, 1E-30F, -9999, 0));

    // 8-byte values hold small numbers and all but the code itself.
    reports.clear();
    imported(csv, {.value_size = ValueSize::double_precision, .on_altered_value = report});
    EXPECT_THAT(reports, ElementsAre("2 2 X -9999 as missing", "7 1 N -9999 as missing"));
}

TEST(CsvImport, ABadLineIsNamedAndNothingIsWritten) {
    const WorkFolder folder;
    const struct {
        std::string csv;
        int line;
        const char* message;
    } errors[] = {
        {"", 1, "no row of variable names"},
        {"A,,C\n1,2,3\n", 1, "no name"},
        {std::string(300, ',') + '\n', 1, "more than 300 variables"},
        {"A,B\n", 1, "no cases"},
        {"A,B\n1,2\n\n3\n", 4, "expected 2 cells, found 1"},
        {"A,B\n1,2,3\n", 2, "expected 2 cells, found 3"},
        {"A\n\"open\n", 2, "quote"},
        {"A\n10\n1O\n", 3, "both numbers and words"},
        {"A\nnan\n\n1\n", 4, "both numbers and words"},
        {"A\n-1e39\n", 2, "out of range"},
        {"A\nTREATMENT1\nTREATMENT2\n", 3, "first 8 characters"},
    };
    for (const auto& expected : errors) {
        const auto error = import_csv(expected.csv, "A.ZEM");
        ASSERT_TRUE(error) << expected.csv;
        EXPECT_THAT(*error, FieldsAre(expected.line, HasSubstr(expected.message)));
    }
    // The whole text is checked before the output file is created, so a refused import leaves the
    // folder empty.
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

}  // namespace
}  // namespace zem::test
