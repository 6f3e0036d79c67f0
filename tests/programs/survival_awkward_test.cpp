/*
 * Runs the survival analyses of zem_sur on small files whose cases have been spoiled in one
 * particular way each. The fixture builds 24 sound cases, lets the table entry change each of them
 * and writes DATA.ZEM; the test then sends that file through the life table, the product-limit
 * analysis and two group comparisons. Each run must either stop with the expected words or list
 * results free of non-finite figures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/console/session/module.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "tests/support/awkward_values.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr int CASES = 24;
// Counted from 1, like the variable numbers in the keys; WEIGHT is the fourth name in SetUp().
constexpr int WEIGHT_VARIABLE = 4;

struct Patient {
    double time;
    double censored;
    double group;
    double weight = 1;
};

/// What is done to each of 24 sound cases, and the words in which the analyses then refuse them.
struct AwkwardData {
    std::string name;
    // Gets the case and its number, counted from 0, just before the case is written.
    std::function<void(Patient&, int)> spoil;
    // Empty words mean that the analysis must go through. Table entries that leave the words out
    // get empty strings.
    std::string life_table_refusal;
    std::string product_limit_refusal;
    std::string comparison_refusal;
};

AwkwardData refused_by_all(const std::string& name, const std::function<void(Patient&, int)>& spoil,
                           const std::string& words) {
    return {name, spoil, words, words, words};
}

// Has to stand before the table, which copies it while both are initialised in order of
// definition.
const std::string TOO_FEW = "Less than two valid cases";

// The entries lie on both sides of the limits. Times up to 24 * 4e13 = 9.6e14 must be analysed,
// while 1e30 leaves no valid case. Near 1e14 doubles are 1/64 apart, so times one unit apart stay
// distinct. OneGroup troubles only the comparisons, as the other analyses never ask for the group.
const std::vector<AwkwardData> AWKWARD_DATA{
    {"ConstantTime", [](Patient& p, int) { p.time = 7; }},
    {"AllTimesZero", [](Patient& p, int) { p.time = 0; }, "Number of intervals less or equal zero"},
    {"OneGroup", [](Patient& p, int) { p.group = 1; }, "", "", "3 uncensored cases"},
    {"LongestTimes", [](Patient& p, int) { p.time *= 4e13; }},
    {"TimesCloseTogether", [](Patient& p, int) { p.time += 1e14; }},
    {"TinyTimes", [](Patient& p, int) { p.time *= 1e-300; }},
    {"SomeNotFinite",
     [](Patient& p, int i) {
         // Spoils one value in each of the first five cases; the other 19 must still be analysed.
         if (i == 0) p.time = NOT_A_NUMBER;
         if (i == 1) p.time = INFINITE;
         if (i == 2) p.censored = NOT_A_NUMBER;
         if (i == 3) p.group = -INFINITE;
         if (i == 4) p.weight = NOT_A_NUMBER;
     }},
    refused_by_all(
        "AllCensored", [](Patient& p, int) { p.censored = 1; }, "uncensored cases"),
    refused_by_all(
        "AllMissing", [](Patient& p, int) { p.time = MISSING_CODE; }, TOO_FEW),
    refused_by_all(
        "NotANumber", [](Patient& p, int) { p.time = NOT_A_NUMBER; }, TOO_FEW),
    refused_by_all(
        "HugeTimes", [](Patient& p, int i) { p.time = i % 2 ? 1e30 : 1e300; }, TOO_FEW),
    refused_by_all(
        "HugeCodes", [](Patient& p, int) { p.censored = 1e300; }, TOO_FEW),
    refused_by_all(
        "OneCase", [](Patient& p, int i) { p.weight = i == 0 ? 1 : 0; }, TOO_FEW),
    refused_by_all(
        "NoCase", [](Patient& p, int) { p.weight = 0; }, TOO_FEW),
    refused_by_all(
        "HugeWeight", [](Patient& p, int) { p.weight = 1e9; }, "Too many"),
};

class AwkwardSurvivalData : public testing::TestWithParam<AwkwardData> {
protected:
    void SetUp() override {
        // Values such as 1e300 and 1e-300 are beyond single precision and would not reach the
        // program as they are.
        DataDescription description{.value_size = ValueSize::double_precision};
        for (const char* name : {"TIME", "CENSORED", "GROUP", "WEIGHT"})
            description.variables.push_back({.name = name, .missing_code = MISSING_CODE});
        auto writer = DataFileWriter::create("DATA.ZEM", description);
        for (int i = 0; i < CASES; ++i) {
            // Times run from 1 to 24, cases 4, 9, 14 and 19 are censored, and each of the three
            // groups gets eight cases.
            Patient p{.time = i + 1.0, .censored = i % 5 == 4 ? 1.0 : 0.0, .group = i % 3 + 1.0};
            GetParam().spoil(p, i);
            ASSERT_TRUE(writer.value().add_case(std::array{p.time, p.censored, p.group, p.weight}));
        }
        ASSERT_TRUE(writer->commit());
    }

    /// A page may be refused too, which ends the run like any beep.
    static void check(char analysis, const std::string& keys, const std::string& refusal) {
        SCOPED_TRACE(analysis + keys);
        const ProgramRun run = run_program(
            {.program = "zem_sur",
             .data_file = "DATA.ZEM",
             .keys = analysis + ("v1<enter>e2<enter>0<enter>1<enter>" + keys) + "<esc><esc><esc>",
             .weight_variable = WEIGHT_VARIABLE});
        EXPECT_EQ(run.exit_code, MODULE_EXIT_CODE);
        EXPECT_EQ(run.standard_error, "");
        EXPECT_NE(run.end_word, MODULE_END_INTERRUPTED);
        EXPECT_THAT(run.listing, Not(ContainsRegex("nan|inf|\\*\\*")));
        // This heading has to appear exactly when no refusal is expected.
        EXPECT_EQ(run.listing.find("valid observations") != std::string::npos, refusal.empty());
        // Empty words match any screen, so a refused page does not fail an analysis that is
        // expected to work.
        EXPECT_THAT(run.error_screen, HasSubstr(refusal));
    }

private:
    WorkFolder folder_;
};

// For "ps" this gives "ppa<esc>spa<esc>": open each sheet, print it and go back.
std::string print_sheets(std::string_view hot_keys) {
    std::string keys;
    for (const char key : hot_keys)
        keys += key + std::string("pa<esc>");
    return keys;
}

TEST_P(AwkwardSurvivalData, EndsInAMessageOrInSoundFigures) {
    const AwkwardData& data = GetParam();
    // "x" dismisses a warning about the fits, and means nothing to a menu.
    check('l', "<enter>x" + print_sheets("l") + "23", data.life_table_refusal);
    for (const std::string model : {"", "m", "mm", "mmm"})
        check('l', "<enter>x" + model + print_sheets("phsd") + "1", data.life_table_refusal);
    check('k', "<enter>" + print_sheets("ps") + "123", data.product_limit_refusal);
    // "t" compares groups 1 and 2, "m" below all three; the same refusal is expected of both.
    check('t', "g3<enter>1<enter>2<enter><enter>" + print_sheets("eclpf12"),
          data.comparison_refusal);
    check('m', "g3<enter>1-3<enter><enter>" + print_sheets("tsd3") + "n1dg<enter><esc>",
          data.comparison_refusal);
}

INSTANTIATE_TEST_SUITE_P(Files, AwkwardSurvivalData, testing::ValuesIn(AWKWARD_DATA),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace zem::test
