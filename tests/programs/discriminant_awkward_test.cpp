/*
 * Runs the discriminant program on small data sets that strain its arithmetic, and checks that a
 * run ends either in a refusal with known words or in a listing without unsound figures. A row of
 * the table supplies a function that damages sound cases; SetUp applies it to 24 generated cases
 * and commits them to DATA.ZEM. The test body then plays its keys over that file, which has to be
 * complete before the program starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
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
constexpr int WEIGHT_VARIABLE = 5;

struct Specimen {
    double group;
    double x;
    double y;
    double z;
    double weight = 1;
};

/// What is done to each of 24 sound cases in three groups, and the words of the first refusal.
struct AwkwardSpecimens {
    std::string name;
    // Gets each case after its sound values are set, with an index that counts from 0.
    std::function<void(Specimen&, int)> spoil;
    std::string refusal;
    bool lists_cases = true;
};

// These strings are filled at run time in the order of their definitions, so they have to stay
// above the table, which copies them while it is built.
const std::string EMPTY_GROUP = "Zero cell frequency";
const std::string BELOW_TOLERANCE = "Minimum tolerance";
const std::string ILL_CONDITIONED = "ill conditioned";

// Sound x lies between 4 and 16. FarFromZero (about 1e12) and UnlikeUnits (at most 1.6e13)
// therefore stay below the limit of 1E15 and have to be analysed, while a factor of 1e30 makes the
// same values missing.
const std::vector<AwkwardSpecimens> AWKWARD_SPECIMENS{
    {"UnlikeUnits", [](Specimen& s, int) { s.x *= 1e12, s.y *= 1e-6; }},
    {"FarFromZero", [](Specimen& s, int) { s.x += 1e12; }},
    {"GroupsFarApart", [](Specimen& s, int) { s.x += 1e4 * s.group; }},
    {"HugeWeight", [](Specimen& s, int) { s.weight = 1e9; }, "", false},
    {"SomeNotFinite",
     [](Specimen& s, int i) {
         // Five cases are damaged, each in its own way; the other 19 stay sound, so no error
         // screen is expected.
         if (i == 0) s.x = NOT_A_NUMBER;
         if (i == 1) s.y = INFINITE;
         if (i == 2) s.group = NOT_A_NUMBER;
         if (i == 3) s.group = -INFINITE;
         if (i == 4) s.weight = NOT_A_NUMBER;
     }},
    {"OneRootDrownsTheOther", [](Specimen& s, int) { s.x += 1e8 * s.group; }, "cannot be computed"},
    {"Constant", [](Specimen& s, int) { s.y = 0.1; }, "zero variance"},
    {"ConstantInGroups", [](Specimen& s, int) { s.y = s.group / 3; }, "zero variance"},
    {"Collinear", [](Specimen& s, int) { s.z = s.x / 3 - s.y / 7; }, BELOW_TOLERANCE},
    {"CollinearInGroups", [](Specimen& s, int) { s.z = s.x / 3 + s.group; }, BELOW_TOLERANCE},
    {"AllMissing", [](Specimen& s, int) { s.x = MISSING_CODE; }, EMPTY_GROUP},
    {"NotANumber", [](Specimen& s, int) { s.x = NOT_A_NUMBER; }, EMPTY_GROUP},
    {"OneGroup", [](Specimen& s, int) { s.group = 1; }, EMPTY_GROUP},
    {"HugeCodes", [](Specimen& s, int) { s.group = 1e300; }, EMPTY_GROUP},
    {"NoCase", [](Specimen& s, int) { s.weight = 0; }, EMPTY_GROUP},
    {"OneCase", [](Specimen& s, int i) { s.weight = i == 0 ? 1 : 0; }, "only 1 valid case"},
    // A value above 1E15 in size is missing in every pass.
    {"TooLargeToAnalyse", [](Specimen& s, int) { s.x *= 1e30; }, EMPTY_GROUP},
    {"SquaresOverflow", [](Specimen& s, int) { s.x *= 1e300; }, EMPTY_GROUP},
    {"TinyValues", [](Specimen& s, int) { s.x *= 1e-30; }, ILL_CONDITIONED},
    {"SquaresUnderflow", [](Specimen& s, int) { s.x *= 1e-300; }, "zero variance"},
};

class AwkwardDiscriminantData : public testing::TestWithParam<AwkwardSpecimens> {
protected:
    void SetUp() override {
        DataDescription description{.value_size = ValueSize::double_precision};
        for (const char* name : {"GROUP", "X", "Y", "Z", "WEIGHT"})
            description.variables.push_back({.name = name, .missing_code = MISSING_CODE});
        auto writer = DataFileWriter::create("DATA.ZEM", description);
        for (int i = 0; i < CASES; ++i) {
            const int group = i % 3 + 1;
            // Case 4, for example, falls in group 4 % 3 + 1 = 2, with x = 4 + 8 = 12, y = 4 + 9 =
            // 13 and z = 16 % 11 + 10 = 15.
            Specimen s{.group = 1.0 * group,
                       .x = i % 5 + 4.0 * group,
                       .y = i % 7 + (group == 2 ? 9.0 : 0.0),
                       .z = i * i % 11 + 5.0 * group};
            GetParam().spoil(s, i);
            ASSERT_TRUE(writer.value().add_case(std::array{s.group, s.x, s.y, s.z, s.weight}));
        }
        ASSERT_TRUE(writer->commit());
    }

private:
    WorkFolder folder_;
};

/// "#" prints a table and leaves it.
std::string with_printing(std::string_view keys) {
    std::string script;
    for (const char key : keys)
        script += key == '#' ? "pa<esc>" : std::string(1, key);
    return script;
}

TEST_P(AwkwardDiscriminantData, EndsInAMessageOrInSoundFigures) {
    const AwkwardSpecimens& data = GetParam();
    const std::string tables = "cp##c##m#s#<esc><enter>i#d###s#f#cc#f##r#m#<esc>m<enter>#";
    const std::string cases =
        "l<enter>#h<enter>#p<enter>#cau#bs<enter>tu<enter><right><enter><esc>";
    const ProgramRun run = run_program(
        {.program = "zem_dis",
         .data_file = "DATA.ZEM",
         .keys = "v1<enter>2-4<enter>c1-3<enter><enter>" +
                 with_printing(tables + (data.lists_cases ? cases : "")) + "<esc><esc><esc>",
         .weight_variable = WEIGHT_VARIABLE});
    EXPECT_EQ(run.exit_code, MODULE_EXIT_CODE);
    EXPECT_EQ(run.standard_error, "");
    EXPECT_NE(run.end_word, MODULE_END_INTERRUPTED);
    // The space or minus before nan keeps words such as "Discriminant" from matching. A pair of
    // asterisks is looked for because a single one can mark a case in the listing.
    EXPECT_THAT(run.listing, Not(ContainsRegex("[ -]nan|inf|\\*\\*")));
    EXPECT_EQ(run.error_screen.empty(), data.refusal.empty()) << run.error_screen;
    // Any text contains an empty refusal, so for rows without one it is the comparison above that
    // catches an unexpected error screen.
    EXPECT_THAT(run.error_screen, HasSubstr(data.refusal));
}

INSTANTIATE_TEST_SUITE_P(Files, AwkwardDiscriminantData, testing::ValuesIn(AWKWARD_SPECIMENS),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace zem::test
