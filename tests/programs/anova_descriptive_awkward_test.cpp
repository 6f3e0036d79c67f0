// The comparisons and descriptives of zem_man on data that are hard to compute with.

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/console/session/module.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// These strings are played from the results menu. Those whose table is to be read from the listing
// end with PRINT, some with a further Esc; DETRENDED_PLOT has none, as its one use expects a
// message.
const std::string PRINT = "pa<esc>";
const std::string CORRELATIONS = "dp<esc>" + PRINT;
const std::string BARTLETT = "dhu" + PRINT;
const std::string LEVENE = "dhl" + PRINT;
const std::string BOX_M = "dhb" + PRINT;
const std::string RANK_TEST = "dhs" + PRINT;
const std::string NORMAL_FIT = "dd<enter><enter>" + PRINT;
const std::string DETRENDED_PLOT = "dnd<enter><enter>";
const std::string PARALLELISM = "dr1<enter>" + PRINT + "<esc>";
const std::string TUKEY = "h1<enter><esc>t<enter>" + PRINT;
const std::string POOLED = "le <enter><enter>" + PRINT + "<esc>";

// The members stand in the order of the file's variables, on whose numbers the keys and the weight
// variable in outcome_of rely. Assigning four values puts the weight back to 1.
struct Case {
    double group;
    double y;
    double z;
    double x;  ///< the covariate
    double weight = 1;
};

using Spoiler = std::function<void(Case&, int)>;

class AwkwardAnovaDescriptives : public testing::Test {
protected:
    static void write_cases(const Spoiler& spoil) {
        DataDescription description{.value_size = ValueSize::double_precision};
        for (const char* name : {"GROUP", "Y", "Z", "X", "WEIGHT"}) {
            description.variables.push_back({.name = name, .missing_code = -9999});
        }
        auto writer = DataFileWriter::create("DATA.ZEM", description);
        for (int i = 0; i < 24; ++i) {
            // Eight cases fall to each of the three groups. The sines stand in for random numbers
            // but repeat exactly: case 0 is group 1 with y 4, z 3 and x 3. The factor `group`
            // makes y spread more in higher groups, so the variances differ.
            const double group = i % 3 + 1;
            Case c{group, 4 + group * std::sin(i * i), 3 + std::sin(i * 7),
                   2 + std::cos(i * i * i)};
            spoil(c, i);
            ASSERT_TRUE(writer.value().add_case(std::array{c.group, c.y, c.z, c.x, c.weight}));
        }
        ASSERT_TRUE(writer->commit());
    }

    /// The listing, and the screen if a refusal ended the run.
    static std::string outcome_of(const std::string& keys) {
        const ProgramRun run = run_program(
            {.program = "zem_man",
             .data_file = "DATA.ZEM",
             .keys = "v1<enter>2 3<enter>c4<enter>o1-3<enter><enter>" + keys + "<esc><esc><esc>",
             .weight_variable = 5});
        // A refusal must leave the program by the same exit code as a finished run, so this holds
        // for both outcomes.
        EXPECT_EQ(run.exit_code, MODULE_EXIT_CODE);
        EXPECT_EQ(run.standard_error, "");
        EXPECT_THAT(run.listing, Not(ContainsRegex("nan|inf|\\*\\*")));
        return run.listing + run.error_screen;
    }

private:
    WorkFolder folder_;
};

TEST_F(AwkwardAnovaDescriptives, FiguresWithoutAUnitStayTheSameInAnyUnit) {
    const auto figures_in = [](double unit) {
        // The group is a code and keeps its value; the three measurements are scaled together.
        write_cases([&](Case& c, int) { c = {c.group, c.y * unit, c.z * unit, c.x * unit}; });
        std::vector<double> figures;
        const auto take = [&](const std::string& text, std::string_view label) {
            const std::vector<double> numbers = numbers_after(text, label);
            EXPECT_FALSE(numbers.empty()) << label << " not in\n" << text;
            figures.insert(figures.end(), numbers.begin(), numbers.end());
        };
        const std::string correlations = outcome_of(CORRELATIONS);
        // Skips whatever is printed ahead of the table, where a row could also begin with Y.
        take(correlations.substr(correlations.find("Correlations")), "│ Y ");
        take(outcome_of(BOX_M), "Result");
        take(outcome_of(NORMAL_FIT), "Smirnov d=");
        const std::string tukey = outcome_of(TUKEY);
        take(tukey.substr(tukey.find("G_ 1")), "{3}");
        // In a small unit a mean such as 4e-8 would read 0.000000 with six fixed decimals, so the
        // part ahead of the group labels must not show that.
        EXPECT_THAT(tukey.substr(0, tukey.find("G_ 1")), Not(HasSubstr("0.000000")));
        return figures;
    };
    const std::vector<double> expected = figures_in(1);
    // Values above 1E15 in size would be missing.
    for (const double unit : {1e-100, 1e-8, 1e11}) {
        // At 1e-100 a variance is near 1e-200, and the product of two underflows to zero in a
        // double. At 1e11 the largest y stays below 7e11.
        EXPECT_THAT(figures_in(unit), testing::Pointwise(testing::DoubleNear(2e-5), expected))
            << unit;
    }
}

TEST_F(AwkwardAnovaDescriptives, EndInAMessageOrInMissingMarks) {
    struct Expectation {
        std::string keys;
        std::string pattern;
    };
    const std::string no_figure = "│ Y [^\n]*-- +│\n";
    // Each entry pairs a way to spoil the cases with the outcomes it must give. A constant 0.7 has
    // no exact binary form, so rounding may leave a tiny variance instead of zero. z = 3y makes
    // the two variables' covariance matrix singular. Weights of 1 for the first three cases leave
    // one case per group and no error df. Weights of 1e9 give 24e9 - 3 = 23999999997 error df. At
    // weight 20, Bartlett has 3 - 1 = 2 df and Box M 2 * 2 * 3 / 2 = 6.
    const std::vector<std::pair<Spoiler, std::vector<Expectation>>> table{
        {[](Case& c, int) { c.y = 0.7; },
         {{CORRELATIONS, no_figure},
          {BARTLETT, no_figure},
          {LEVENE, no_figure},
          {PARALLELISM, no_figure},
          {POOLED, no_figure},
          {RANK_TEST, "CANNOT INVERT"},
          {NORMAL_FIT, "CANNOT COMPUTE EXPECTED"},
          {DETRENDED_PLOT, "NO VARIANCE"},
          {TUKEY, "No error term"}}},
        {[](Case& c, int) { c.z = 3 * c.y; },
         {{BOX_M, "CANNOT INVERT"}, {"do", "NO VALID"}, {POOLED, "near singular"}}},
        {[](Case& c, int) { c.x = c.group == 1 ? 0.1 : c.x; }, {{PARALLELISM, "SINGULAR COV"}}},
        {[](Case& c, int i) { c.weight = i < 3 ? 1 : 0; },
         {{CORRELATIONS, "TOO FEW GROUPS"},
          {LEVENE, no_figure},
          {RANK_TEST, "TOO FEW GROUPS"},
          {NORMAL_FIT, "LESS THAN FOUR"},
          {TUKEY, "SINGULAR"}}},
        {[](Case& c, int) { c.weight = 1e9; },
         {{LEVENE, "2,23999999997"}, {RANK_TEST, "try Box M"}, {TUKEY, "\\{3\\} │ +<1E-99"}}},
        // The far tail keeps its digits: pchisq(225.4233, 2) = 1.12E-49 and
        // pchisq(496.5597, 6) = 4.63E-104, upper tails.
        {[](Case& c, int) { c.weight = 20; },
         {{BARTLETT, "│ Y [^\n]* 225.4233 │ +2 │ \\.112E-48 │\n"},
          {BOX_M, "Result [^\n]* 496.5597 │ +6 │ \\.46E-103 │\n"}}},
    };
    // The file is written once per entry, and every set of keys then gets a fresh run on it.
    for (const auto& [spoil, expectations] : table) {
        write_cases(spoil);
        for (const Expectation& expected : expectations) {
            EXPECT_THAT(outcome_of(expected.keys), ContainsRegex(expected.pattern))
                << expected.keys;
        }
    }
}

}  // namespace
}  // namespace zem::test
