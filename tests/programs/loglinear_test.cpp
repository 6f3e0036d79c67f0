/*
 * Plays keys to the log-linear program and compares its tables and tests of fit with those of R.
 * The fixture's run() writes the data set, closes the menus behind the test's keys, checks how the
 * program ended and returns the result. The helpers then read the listing: row_of() finds a table
 * row by title and label, and expect_test() checks a chi-square line. The input comes as coded
 * frequencies, a typed table or raw cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "tests/support/data_fixtures.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

// The figures are those of R 4.2.2, stats::loglin.

namespace zem::test {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view ML_TEST = "Maximum Likelihood Chi-square:";
constexpr std::string_view PEARSON_TEST = "Pearson Chi-square:";

class LoglinearProgram : public ::testing::Test {
protected:
    /// The keys end at the analysis menu.
    static ProgramRun run(const std::string& data_set, const std::string& keys) {
        write_data_set("DATA.ZEM", "loglinear/" + data_set);
        // The two escapes leave the program from the analysis menu, so a test whose keys stop in a
        // deeper menu would not end properly.
        ProgramRun result = run_program(
            {.program = "zem_log", .data_file = "DATA.ZEM", .keys = keys + "<esc><esc>"});
        EXPECT_EQ(result.exit_code, 211);
        EXPECT_EQ(result.end_word, 18) << result.error_screen;
        return result;
    }

    WorkFolder folder;
};

std::string from(const std::string& listing, std::string_view text) {
    // An absent text gives an empty string: find returns npos, which std::min turns into the size
    // of the listing. substr would throw on npos itself.
    return listing.substr(std::min(listing.find(text), listing.size()));
}

/// The cells of the row with that label in the first table behind the title.
std::vector<double> row_of(const std::string& listing, std::string_view title,
                           const std::string& label) {
    // Has to be a named string, because the match keeps iterators into it.
    const std::string rest = from(listing, title);
    std::smatch line;
    // The label is used as part of the pattern, so characters special to regular expressions would
    // need escaping. A dot does not match a line end, which keeps the cells to one line. Without a
    // match the cells are empty and so is the result.
    std::regex_search(rest, line, std::regex("\n│ +" + label + " +│(.*)"));
    const std::string cells = line[1];
    const std::regex number("-?[0-9.]+(E-?[0-9]+)?");
    std::vector<double> values;
    for (std::sregex_iterator each(cells.begin(), cells.end(), number), end; each != end; ++each) {
        values.push_back(std::stod(each->str()));
    }
    return values;
}

void expect_test(const std::string& listing, std::string_view label, double chi_square, int df,
                 double p) {
    // The line has to hold exactly three figures: chi-square, degrees of freedom and p.
    EXPECT_THAT(numbers_after(listing, label),
                ::testing::ElementsAre(::testing::DoubleNear(chi_square, 0.002), df,
                                       ::testing::DoubleNear(p, 0.0005)))
        << label;
}

TEST_F(LoglinearProgram, FitsCodedFrequenciesWithEveryTable) {
    std::string keys =
        "iv1-3<enter>f4<enter>c1-4<enter>1-4<enter>1 2<enter><enter>"
        "d0<enter>m12 13 23<enter>";
    // Each letter asks for one kind of table, and the same keys follow it.
    for (const char item : std::string("ofrslt")) {
        keys += item + std::string("<enter><enter>y");
    }
    const std::string listing = run("haireye", keys + "my<esc>").listing;

    EXPECT_THAT(listing, HasSubstr("Data file contains frequencies in variable: COUNT"));
    EXPECT_THAT(numbers_after(listing, "Sum:"), ::testing::ElementsAre(592));
    // The model holds all pairs of the 4 x 4 x 2 table, which leaves the three-way term: 3 * 3 * 1
    // = 9 degrees of freedom.
    expect_test(listing, ML_TEST, 6.76125, 9, 0.661961);
    expect_test(listing, PEARSON_TEST, 6.869027, 9, 0.650753);
    // The title names the second sex, since a shorter one would stop at the table of the first.
    const std::string women = "Stdrd. Resid.:HAIR by EYE w/in vars:      SEX:2";
    // The last cell is the total of the row: 32 + 11 + 10 + 3 = 56.
    EXPECT_EQ(row_of(listing, "Obs. Freq.:", "1"), (std::vector<double>{32, 11, 10, 3, 56}));
    EXPECT_NEAR(row_of(listing, "Fitted Freq.:", "1").at(0), 32.792441, 0.01);
    EXPECT_NEAR(row_of(listing, "Res. Freq.:", "4").at(1), -4.501253, 0.01);
    EXPECT_NEAR(row_of(listing, women, "4").at(0), -0.47669, 0.002);
    EXPECT_NEAR(row_of(listing, "Comp. of L-R Chi:", "2").at(0), 0.961521, 0.02);
    EXPECT_NEAR(row_of(listing, "Freeman-Tukey Dev.:", "3").at(2), 0.120053, 0.002);
    EXPECT_EQ(row_of(listing, "Marg. Tabl.:EYE by SEX", "Total"),
              (std::vector<double>{279, 313, 592}));
}

TEST_F(LoglinearProgram, FitsATypedTableAndDrawsEveryPlot) {
    const ProgramRun result = run("caith",
                                  "iiv1-5<enter>t2<enter>5<enter>hair<enter>4<enter>eyes<enter>"
                                  "<enter>m1 2<enter>s<enter><enter>ymy12345<esc>");
    const std::string& listing = result.listing;
    EXPECT_THAT(listing, ::testing::ContainsRegex("FAIR.*BLACK.*without coding variables"));
    // Independence in a table of 5 by 4 leaves 4 * 3 = 12 degrees of freedom.
    expect_test(listing, ML_TEST, 1213.562163, 12, 0);
    expect_test(listing, PEARSON_TEST, 1235.783435, 12, 0);
    EXPECT_NEAR(row_of(listing, "Stdrd. Resid.:HAIR by EYES", "4").at(1), -10.883267, 0.002);
    // Delta is added to each cell before summing, so a total over five cells grows by 5 * 0.5,
    // from 718 to 720.5.
    EXPECT_EQ(row_of(listing, "(freq+delta):EYES", "1"), std::vector{718 + 5 * 0.5});
    // Fatal, because the lines below index the graphs.
    ASSERT_EQ(result.graphs.size(), 5U);
    EXPECT_THAT(result.graphs[0], HasSubstr("Observed versus Fitted Frequencies"));
    EXPECT_THAT(result.graphs[4], HasSubstr("Freeman-Tukey Deviates"));
}

TEST_F(LoglinearProgram, FitsRawDataWithStructuralZeros) {
    const std::string listing = run("quine",
                                    "v1-4<enter>c1 2<enter>1 2<enter>1-4<enter>1 2<enter><enter>"
                                    "zyyyy m1 23 24<enter><esc>")
                                    .listing;
    EXPECT_THAT(listing, HasSubstr("1:2  2:1  3:4  4:2"));
    EXPECT_THAT(listing, HasSubstr("There are   4 structural zeros in the table"));
    // Structural zeros do not count as cells: 2 * 2 * 4 * 2 - 4 = 28 remain, and the model 1, 23,
    // 24 takes 11 parameters with the constant, which leaves 17.
    expect_test(listing, ML_TEST, 19.260889, 17, 0.313765);
    expect_test(listing, PEARSON_TEST, 19.42379, 17, 0.304756);
}

TEST_F(LoglinearProgram, TestsAssociations) {
    const std::string listing =
        run("admit", "iv1-3<enter>f4<enter>c1 2<enter>1 2<enter>1-6<enter><enter>apa<esc>pa<esc>")
            .listing;
    // The degrees of freedom follow from the 2 x 2 x 6 table: 1 + 1 + 5 = 7 for single factors, 1
    // + 5 + 5 = 11 for pairs and 1 * 1 * 5 = 5 for the triple.
    const struct {
        std::string_view title;
        std::string label;
        double df, first, second;
    } rows[] = {{"K-Factor", "1", 7, 550.940625, 392.309818},
                {"K-Factor", "2", 11, 2068.526337, 1975.47612},
                {"K-Factor", "3", 5, 19.833447, 18.515516},
                {"Partial Association", "12", 1, 1.455458, 92.99325},
                {"Partial Association", "13", 5, 760.289313, 851.827106},
                {"Partial Association", "23", 5, 1123.705981, 1215.243774}};
    for (const auto& expected : rows) {
        const std::vector<double> row = row_of(listing, expected.title, expected.label);
        // Fatal, so that a missing row is reported by its label before its cells are read.
        ASSERT_EQ(row.size(), 5U) << expected.label;
        EXPECT_EQ(row[0], expected.df);
        EXPECT_NEAR(row[1], expected.first, 0.02);
        EXPECT_NEAR(row[3], expected.second, 0.02);
    }
    // pchisq(550.940625, 7, lower.tail = FALSE) = 8.85766E-115, shown with two digits.
    EXPECT_NEAR(row_of(listing, "K-Factor", "1").at(2) / 8.85766e-115, 1, 0.01);
    EXPECT_NEAR(row_of(listing, "K-Factor", "3").at(2), 0.001343, 0.00001);
}

TEST_F(LoglinearProgram, SelectsAModelAndOffersItForFitting) {
    const std::string listing = run("birthwt",
                                    "v1-4<enter>c0 1<enter>1-3<enter>0 1<enter>0 1<enter><enter>"
                                    "d0<enter>b<enter> <enter><enter><esc>")
                                    .listing;
    const std::string start = from(listing, "  Best initial model:");
    EXPECT_THAT(start, ::testing::StartsWith("  Best initial model:\n  21,31,32,41,42,43\n"));
    EXPECT_NEAR(numbers_after(start, "Chi-Square =").at(0), 11.149989, 0.002);
    // The test of the selected model and the fit made from the offered model have to agree, so the
    // same three figures are expected twice.
    expect_test(listing, "Best Model:", 12.410872, 12, 0.413271);
    expect_test(listing, ML_TEST, 12.410872, 12, 0.413271);
    expect_test(listing, PEARSON_TEST, 10.276875, 12, 0.591685);
}

}  // namespace
}  // namespace zem::test
