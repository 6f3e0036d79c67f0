/*
 * Runs the four regression models of zem_su2 on 36 cases that have been spoiled in one particular
 * way per table entry. The test writes one DATA.ZEM, then types the same stratified analysis for
 * each model and looks at the listing and the error screen. A model has to print its likelihoods
 * with an empty error screen, or stop with the expected words and print none.
 */
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/console/session/module.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "tests/support/awkward_values.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::regression {
namespace {

using test::INFINITE;
using test::NOT_A_NUMBER;

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr int CASES = 36;
constexpr int WEIGHT_VARIABLE = 6;

struct Subject {
    double time;
    double censored;
    double age;
    double dose;
    double stratum;
    double weight = 1;
};

/// What is done to each of 36 sound cases, and the words in which every model then refuses them.
struct AwkwardData {
    std::string name;
    std::function<void(Subject&, int)> spoil;
    // Left empty where all four models must give results.
    std::string refusal;
};

const std::string TOO_FEW = "Not enough valid uncensored cases";

// DoseByStratum is constant within each stratum, and Collinear makes the dose an exact function of
// age. ConstantDose uses 0.1, which has no exact binary form, so rounding in sums must not pass
// for variability. Squares of VanishingDoses, around 1e-600, underflow to zero, whereas TinyDoses
// must still be fitted.
const std::vector<AwkwardData> AWKWARD_DATA{
    {"LargestDoses", [](Subject& s, int) { s.dose *= 1e14; }},
    {"TinyDoses", [](Subject& s, int) { s.dose *= 1e-6; }},
    {"TinyTimes", [](Subject& s, int) { s.time *= 1e-25; }},
    {"SomeNotFinite",
     [](Subject& s, int i) {
         // Two cases for each of five fields: i / 2 picks the field, even cases get infinity and
         // odd ones not-a-number. Cases 2 and 3 thus spoil the censoring code, and 26 sound cases
         // remain.
         const std::array values{&s.time, &s.censored, &s.age, &s.stratum, &s.weight};
         if (i < 10) *values[i / 2] = i % 2 ? NOT_A_NUMBER : INFINITE;
     }},
    {"ConstantTime", [](Subject& s, int) { s.time = 7; }, "(survival times) has no variability"},
    {"ConstantDose", [](Subject& s, int) { s.dose = 0.1; }, "variables has no variability"},
    {"DoseByStratum", [](Subject& s, int) { s.dose = s.stratum; }, "variables has no variability"},
    {"Collinear", [](Subject& s, int) { s.dose = 3 - s.age / 7; }, "Singular"},
    {"VanishingDoses", [](Subject& s, int) { s.dose *= 1e-300; }, "Singular"},
    {"AllCensored", [](Subject& s, int) { s.censored = 1; }, "Less than 4 uncensored"},
    {"OneStratum", [](Subject& s, int) { s.stratum = 1; }, TOO_FEW},
    {"AllMissing", [](Subject& s, int) { s.age = DEFAULT_MISSING_CODE; }, TOO_FEW},
    {"HugeTimes", [](Subject& s, int i) { s.time = i % 3 ? 1e30 : 1e300; }, TOO_FEW},
    {"HugeCodes", [](Subject& s, int) { s.stratum = 1e300; }, TOO_FEW},
    {"OneCase", [](Subject& s, int i) { s.weight = i == 0 ? 1 : 0; }, TOO_FEW},
    {"NoCase", [](Subject& s, int) { s.weight = 0; }, TOO_FEW},
    {"HugeWeight", [](Subject& s, int) { s.weight = 1e9; }, "many valid datapoints"},
};

void write_subjects(const AwkwardData& data) {
    DataDescription description{.value_size = ValueSize::double_precision};
    // The order fixes the numbers used in the keys: times 1, censoring 2, predictors 3 and 4,
    // strata 5, weight 6.
    for (const char* name : {"TIME", "CENSORED", "AGE", "DOSE", "STRATUM", "WEIGHT"})
        description.variables.push_back({.name = name});
    auto writer = DataFileWriter::create("DATA.ZEM", description).value();
    for (int i = 0; i < CASES; ++i) {
        // Ages cycle through 13 values and doses through 7, so neither predictor follows from the
        // other: case 3 gets age 40 + 15 % 13 = 42 and dose 1 + 9 % 7 = 3. Seven cases are
        // censored, and the strata take 18 cases each.
        Subject s{.time = i + 1.0,
                  .censored = i % 5 == 4 ? 1.0 : 0.0,
                  .age = 40.0 + i * 5 % 13,
                  .dose = 1.0 + i * 3 % 7,
                  .stratum = 1.0 + i % 2};
        data.spoil(s, i);
        ASSERT_TRUE(
            writer.add_case(std::array{s.time, s.censored, s.age, s.dose, s.stratum, s.weight}));
    }
    ASSERT_TRUE(writer.commit());
}

class AwkwardRegressionData : public testing::TestWithParam<AwkwardData> {};

TEST_P(AwkwardRegressionData, EndsInAMessageOrInSoundFigures) {
    // Must exist before the data file is written, and lasts until all four models have read it.
    const test::WorkFolder folder;
    write_subjects(GetParam());
    for (const std::string model : {"r", "rm", "rmm", "rmmm"}) {
        SCOPED_TRACE(model);
        const test::ProgramRun run = test::run_program(
            {.program = "zem_su2",
             .data_file = "DATA.ZEM",
             .keys = model + "v1<enter>3 4<enter>e2<enter>0<enter>1<enter>ad5<enter>1 2<enter>" +
                     "<enter><enter> m<down>g<enter>pa<esc>ppa<esc>v<right>gpa<esc>spa<esc>" +
                     "123<enter><esc><esc><esc>",
             .weight_variable = WEIGHT_VARIABLE});
        const std::string& refusal = GetParam().refusal;
        EXPECT_EQ(run.exit_code, MODULE_EXIT_CODE);
        EXPECT_EQ(run.standard_error, "");
        EXPECT_THAT(run.listing, Not(ContainsRegex("nan|inf|\\*\\*")));
        EXPECT_EQ(run.listing.find("L-Liklhd") != std::string::npos, refusal.empty());
        // Checked by itself, because the empty refusal would match any error screen in the next
        // check.
        EXPECT_EQ(run.error_screen.empty(), refusal.empty()) << run.error_screen;
        EXPECT_THAT(run.error_screen, HasSubstr(refusal));
    }
}

// The entry's name becomes part of the test name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, AwkwardRegressionData, testing::ValuesIn(AWKWARD_DATA),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace zem::regression
