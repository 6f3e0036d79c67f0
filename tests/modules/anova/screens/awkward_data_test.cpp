/*
 * Runs whole analyses, from the keys that state the design to the last result screen, on data that
 * strain the arithmetic. Every run starts from the same sound cases, and a spoiler changes them
 * before they are written to the file. The screens come back as one text, from which a test takes
 * the line with F and p. Some tests expect no such line, and others compare it with the line of a
 * run that must give the same result.
 */
#include <array>
#include <functional>
#include <limits>

#include "framework/data/cases/weight.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "modules/anova/analysis_driver.hpp"
#include "modules/anova/setup/main_menu.hpp"
#include "tests/support/awkward_values.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::anova {
namespace {

using test::MISSING_CODE;

using testing::HasSubstr;
using testing::Not;

// Group and batch repeat every 6 cases, so 18 cases put 3 in each of the 6 combinations.
constexpr int CASES = 18;

// The members stand in the order of the file's variables, numbered from 1: group is 1, the three y
// are 3 to 5, the covariate is 6 and the weight 7. The key scripts refer to these numbers.
struct Subject {
    double group;
    double batch;
    std::array<double, 3> y;
    double covariate;
    double weight = 1;
};

/// Irregular values in two groups of three batches.
Subject sound_subject(int i) {
    // The remainders make the values irregular yet the same in every run. Subject 5 is in group 2
    // and batch 3, with y = 4.1, 4.2, 12.3 and covariate 0.4.
    return {.group = i % 2 + 1.0,
            .batch = i % 3 + 1.0,
            .y = {i * i % 7 + 0.1, i * i * i % 11 + 0.2, i * i % 13 + 0.3},
            .covariate = i % 5 + 0.4};
}

using Spoiler = std::function<void(Subject&, int)>;

// Group, batch and weight keep their values, because a scaled code would no longer match the
// design.
Spoiler scaled_by(double factor) {
    return [factor](Subject& s, int) {
        for (double& y : s.y) {
            y *= factor;
        }
        s.covariate *= factor;
    };
}

/// The keys that state a design, and the label of the effect that is tested in it.
struct Study {
    std::string design;
    std::string effect;
};

// Later studies extend the keys of earlier ones, so the order of these definitions matters: each
// must be initialized before it is used. REPEATED takes the three y as the levels of one factor
// and tests its interaction with the group, hence the label 12.
const Study ONE_WAY{"v1<enter>3<enter>o1 2<enter>", "1"};
const Study MULTIVARIATE{"v1<enter>3-5<enter>o1 2<enter>", "1"};
const Study COVARIANCE{ONE_WAY.design + "c6<enter>", "1"};
const Study REPEATED{MULTIVARIATE.design + "w1<enter> <enter>3<enter><enter>", "12"};
const Study NESTED{"v1 2<enter>3<enter>o1 2<enter>1-3<enter>nny1<enter>1<enter>3<enter>rfr", "1"};
const std::vector<Study> EVERY_STUDY{ONE_WAY, MULTIVARIATE, COVARIANCE, REPEATED, NESTED};

class AwkwardData : public test::ScreenTest {
protected:
    static void write_cases(const Spoiler& spoil) {
        DataDescription description{.value_size = ValueSize::double_precision};
        for (const char* name : {"GROUP", "BATCH", "Y1", "Y2", "Y3", "X", "WEIGHT"}) {
            description.variables.push_back({.name = name, .missing_code = MISSING_CODE});
        }
        auto writer = DataFileWriter::create("DATA.ZEM", description);
        for (int i = 0; i < CASES; ++i) {
            Subject s = sound_subject(i);
            spoil(s, i);
            // Values are matched to variables by position. A failed ASSERT leaves only this
            // function, and the calling test goes on.
            ASSERT_TRUE(writer.value().add_case(
                std::array{s.group, s.batch, s.y[0], s.y[1], s.y[2], s.covariate, s.weight}));
        }
        // The file has to be committed before it is loaded, and the weight then names the seventh
        // variable.
        ASSERT_TRUE(writer->commit());
        test::load_data_file("DATA.ZEM");
        dat_weight() = {.on = true, .variable = 7};
    }

    /// Every screen of the effect's test with all output options, the summary and the regression.
    std::string analyse(const Study& study, const Spoiler& spoil) {
        // The frames of the setup menu are left out by counting them before the analysis starts.
        // Each of the four scripts runs the analysis afresh and so makes its own data pass, which
        // is why the key for the note is typed again for each.
        write_cases(spoil);
        Settings settings;
        type(study.design + "<enter>");
        EXPECT_EQ(mnv_run_main_menu(settings), MenuEnd::accepted);
        settings.results.options = {.sums_of_squares = true,
                                    .discriminant_analysis = true,
                                    .regression_results = true,
                                    .adjusted_means = true,
                                    .epsilons = true,
                                    .sphericity_test = true};
        const std::size_t before = terminal.frames_at_waits().size();
        for (const std::string& keys :
             std::vector<std::string>{"s" + study.effect + "<enter>", "a ", "ws", "wb"}) {
            play_and_leave(keys, settings);
        }
        std::string shown;
        for (const auto& frame : std::span(terminal.frames_at_waits()).subspan(before)) {
            shown += platform::frame_text(frame);
        }
        return shown;
    }

    /// Closes the note of values above 1E15 after each data pass.
    std::string note_keys;

    /// "F(1,16)=.41; p<.5376" from above the means; empty when the effect got no such figure.
    static std::string test_line(const std::string& shown) {
        // Takes the first such figure in the text, from the line break before it to the fourth
        // decimal of p. Two runs with equal lines therefore agree to the printed digits and not to
        // the last bit.
        const std::size_t p = shown.find("; p<");
        if (p == std::string::npos) return {};
        const std::size_t start = shown.rfind('\n', p);
        return shown.substr(start, p + std::string_view("; p<.0000").size() - start);
    }

private:
    void play_and_leave(const std::string& keys, Settings& settings) {
        constexpr int MOST_SCREENS = 20;
        // The number of screens differs between studies, so more <esc> keys are queued than should
        // be needed. Those left over are used up afterwards, or they would be read as the first
        // keys of the next run.
        type(note_keys + keys);
        for (int i = 0; i < MOST_SCREENS; ++i) {
            type("<esc>");
        }
        mnv_run_analysis(settings);
        while (terminal.keys_left() > 0) {
            terminal.wait_key();
        }
    }
};

TEST_F(AwkwardData, ThatCannotBeTestedGetNoPLevel) {
    // One way to spoil the cases, with the words that must appear instead of a test in each of the
    // studies listed.
    struct Row {
        std::string name;
        Spoiler spoil;
        std::string words;
        std::vector<Study> studies = EVERY_STUDY;
        bool oversized = false;  ///< a note of values above 1E15 waits for a key
    };
    const std::string empty = "TOO MANY EMPTY CELLS";
    const std::string rescale = "rescale the variables";
    // 0.1 has no exact binary form, so sums of constant data can leave a residue that must not
    // pass for variance. Spoiling y[0] is enough for every study, as each one uses variable 3. At
    // 1e-161 the squares fall near 1e-320, where a double has only a few digits left. Cases 0 and
    // 1 alone give one case to each group and no error df; they also lack batch 3, so the nested
    // study is not in that row.
    const std::vector<Row> rows{
        {"constant", [](Subject& s, int) { s.y.fill(0.1); }, " -- "},
        {"constant in each group", [](Subject& s, int) { s.y.fill(s.group / 10); }, " -- "},
        {"all missing", [](Subject& s, int) { s.y[0] = MISSING_CODE; }, empty},
        // With repeated measures the one group still tests them, so that design is not here.
        {"one group",
         [](Subject& s, int) { s.y[0] = s.group == 1 ? s.y[0] : MISSING_CODE; },
         empty,
         {ONE_WAY, MULTIVARIATE, COVARIANCE, NESTED}},
        {"one case", [](Subject& s, int i) { s.weight = i == 0 ? 1 : 0; }, "code not found"},
        {"no case", [](Subject& s, int) { s.weight = 0; }, "code not found"},
        {"huge codes", [](Subject& s, int) { s.group *= 1e300; }, "code not found"},
        // Values above 1E15 in size are missing.
        {"squares overflow", scaled_by(1e300), empty, EVERY_STUDY, true},
        {"squares lose their digits", scaled_by(1e-161), rescale},
        {"one case in each group",
         [](Subject& s, int i) { s.weight = i < 2 ? 1 : 0; },
         " -- ",
         {ONE_WAY, MULTIVARIATE, COVARIANCE, REPEATED}},
        {"collinear", [](Subject& s, int) { s.y[2] = s.y[0] / 3; }, "singular", {MULTIVARIATE}},
        {"fitted exactly", [](Subject& s, int) { s.y[0] = s.covariate / 3; }, " -- ", {COVARIANCE}},
    };
    for (const Row& row : rows) {
        for (const Study& study : row.studies) {
            SCOPED_TRACE(row.name + ": " + study.design);
            // The extra key is queued only where a note waits for it; elsewhere it would go to
            // some other screen.
            note_keys = row.oversized ? " " : "";
            const std::string shown = analyse(study, row.spoil);
            EXPECT_THAT(shown, HasSubstr(row.words));
            EXPECT_EQ(test_line(shown), "");
            // The star marks a significant effect, which must not appear where nothing was tested.
            EXPECT_THAT(shown, Not(HasSubstr("│*")));
        }
    }
}

TEST_F(AwkwardData, InExtremeUnitsGetTheSameTest) {
    // Uneven fractions keep the nested test off F = .025, a decimal tie whose rounding the last
    // bit of the computation would decide.
    const auto uneven_scaled_by = [](double factor) -> Spoiler {
        return [factor](Subject& s, int i) {
            // The fraction goes in before the scaling, so that it grows or shrinks with the rest.
            // Added afterwards, it would swamp values of about 1e-140.
            s.y[0] += 0.1 * (i % 5);
            scaled_by(factor)(s, i);
        };
    };
    for (const Study& study : EVERY_STUDY) {
        const std::string plain = test_line(analyse(study, uneven_scaled_by(1)));
        // Without this check two runs that both lack a test would count as equal.
        ASSERT_NE(plain, "");
        // F does not depend on the unit. At 1e11 the values stay below the limit of 1E15, and at
        // 1e-140 their squares, near 1e-280, still have full precision.
        for (const double factor : {1e11, 1e-140}) {
            EXPECT_EQ(test_line(analyse(study, uneven_scaled_by(factor))), plain) << factor;
        }
    }
}

TEST_F(AwkwardData, AboveTheLimitCountAsMissingAndAreCounted) {
    // The limit applies to the size of a value, so the negative one counts too. Giving the same
    // two cases no weight must lead to the same line.
    const auto oversized = [](Subject& s, int i) {
        if (i == 0) s.y[0] = 3e20;
        if (i == 1) s.y[0] = -2e16;
    };
    const auto left_out = [](Subject& s, int i) { s.weight = i < 2 ? 0 : 1; };
    for (const Study& study : EVERY_STUDY) {
        SCOPED_TRACE(study.design);
        note_keys.clear();
        const std::string without = test_line(analyse(study, left_out));
        ASSERT_NE(without, "");
        note_keys = " ";
        const std::string shown = analyse(study, oversized);
        EXPECT_EQ(test_line(shown), without);
        EXPECT_THAT(shown, HasSubstr(" NOTE: 2 case(s) with values above 1E15 were taken as "));
    }
}

TEST_F(AwkwardData, ThatAreNotFiniteCountAsMissing) {
    // Covers a dependent variable and a group code. No key is queued for a note, unlike in the
    // test of finite values above the limit.
    const auto not_finite = [](Subject& s, int i) {
        if (i == 0) s.y[0] = std::numeric_limits<double>::quiet_NaN();
        if (i == 1) s.y[0] = std::numeric_limits<double>::infinity();
        if (i == 2) s.group = -std::numeric_limits<double>::infinity();
    };
    const auto left_out = [](Subject& s, int i) { s.weight = i < 3 ? 0 : 1; };
    for (const Study& study : EVERY_STUDY) {
        const std::string without = test_line(analyse(study, left_out));
        ASSERT_NE(without, "");
        EXPECT_EQ(test_line(analyse(study, not_finite)), without);
    }
}

// The error df are (18E9 - 2) * 2 = 35999999996, far beyond 32 bits, and have to be printed to the
// last digit.
TEST_F(AwkwardData, WithAWeightOfABillionKeepEveryDf) {
    EXPECT_THAT(test_line(analyse(REPEATED, [](Subject& s, int) { s.weight = 1e9; })),
                HasSubstr("F(2,35999999996)="));
}

TEST_F(AwkwardData, WithManyErrorDfKeepTheDigitsOfATinyPLevel) {
    // The 18 cases count as 36000, which makes the p-levels so small that they are printed with an
    // exponent.
    const auto weighted = [](Subject& s, int) { s.weight = 2000; };
    for (const Study& study : {ONE_WAY, MULTIVARIATE, COVARIANCE, REPEATED}) {
        const std::string shown = analyse(study, weighted);
        EXPECT_THAT(shown, HasSubstr("│*1"));
        EXPECT_THAT(shown, testing::ContainsRegex("[1-9][0-9]*E-[0-9]+ +│\n"));
    }
}

TEST_F(AwkwardData, WithOneErrorDfHaveNoHuynhFeldtEpsilon) {
    // Cases 0 to 2 fall into groups 1, 2 and 1, so 3 cases less 2 groups leave one error df. The
    // epsilon and the figures that depend on it show dashes.
    const std::string shown =
        analyse(REPEATED, [](Subject& s, int i) { s.weight = i < 3 ? 1 : 0; });
    EXPECT_THAT(shown, testing::ContainsRegex("Huynh-Feldt Epsilon +│ +-- "));
    EXPECT_THAT(shown, testing::ContainsRegex("Huynh Feldt +│ +-- +│ +│ +-- +│ +-- +│ +│ +-- +│"));
}

// R: pchisq(125.314, 2, lower.tail = FALSE) = 6.14343E-28.
TEST_F(AwkwardData, FarFromSphericityKeepTheDigitsOfTheirPLevel) {
    // The growing shift in the first measure alone makes its differences from the other two vary
    // far more than theirs from each other. Three levels give 3 * 2 / 2 - 1 = 2 df.
    const std::string shown = analyse(REPEATED, [](Subject& s, int i) { s.y[0] += 100 * i; });
    EXPECT_THAT(shown,
                testing::ContainsRegex("Sphericity Test │[^\n]* 125.3140 │ +2 │ \\.614E-27 │"));
}

}  // namespace
}  // namespace zem::anova
