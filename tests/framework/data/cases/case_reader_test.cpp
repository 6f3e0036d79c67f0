/*
 * Writes small data files, loads one as the current file and checks which cases a pass hands to
 * its callback. A pass takes its file, selection and weight from shared state, so a test loads the
 * file first, then sets the other two, then calls dat_for_each_case. The callback may return
 * nothing, or a bool where false stops the pass. The result tells a complete pass from a stopped
 * or a broken one. The last tests watch the progress bar that a pass draws.
 */
#include "framework/data/cases/case_reader.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <thread>

#include "framework/console/keys/break_check.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "framework/data/selection/condition.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/laid_bytes.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pair;

class CaseReaderTest : public ScreenTest {
protected:
    static void load(std::string_view bytes) {
        write_file("A.ZEM", bytes);
        load_data_file("A.ZEM");
    }

    static void load_csv(std::string_view csv) {
        write_data_file("A.ZEM", csv);
        load_data_file("A.ZEM");
    }

    // Needs a loaded file, because the condition is compiled against the current description. With
    // include false, the cases that meet the condition are left out. A condition that does not
    // compile makes std::get throw, which fails the test.
    static void select(std::string_view text, bool include) {
        dat_selection().include = include;
        dat_selection().compiled = std::get<CompiledCondition>(
            dat_compile_condition(text, dat_current_file().description()));
        con_session().selection_state = SelectionState::on;
    }

    /// The number and the weight of every case that a pass hands over.
    static std::vector<std::pair<int, double>> pass(PassEnd expected = PassEnd::complete,
                                                    const PassOptions& options = {}) {
        std::vector<std::pair<int, double>> seen;
        const auto note = [&](const Case& one) { seen.emplace_back(one.number, one.weight); };
        EXPECT_EQ(dat_for_each_case(note, options), expected);
        return seen;
    }
};

TEST_F(CaseReaderTest, EveryCaseComesOnceThroughManyBuffers) {
    std::string csv = "A,B,C\n";
    for (int i = 1; i <= 20'000; ++i)
        csv += "0,0," + std::to_string(-i) + '\n';
    load_csv(csv);

    int cases = 0;
    const PassEnd end = dat_for_each_case([&](const Case& one) {
        ++cases;
        // Value 0 is the case number and the columns start at 1. A lost, repeated or shifted case
        // returns false, which ends the pass as stopped.
        return one.number == cases && one.value(0) == cases && one.value(3) == -cases;
    });
    EXPECT_EQ(end, PassEnd::complete);
    EXPECT_EQ(cases, 20'000);
}

TEST_F(CaseReaderTest, MarksAndValuesThatAreNoNumberKeepTheirPatternsAmongManyCases) {
    const double infinite = std::numeric_limits<double>::infinity();
    const std::map<std::int64_t, std::vector<double>> odd_cases{
        {700, {con_make_missing8(Mark::dots), 1, 2}},
        {701, {3, -infinite, 4}},
        {2999, {5, 6, infinite}}};
    const auto values_of = [&](std::int64_t number) {
        const auto odd = odd_cases.find(number);
        // The ordinary values 0.5, whole numbers up to 3000 and 1e9 are exact in a float, so the
        // comparison of bits also holds for the file in single precision.
        return odd == odd_cases.end() ? std::vector<double>{0.5, -1.0 * number, 1e9} : odd->second;
    };
    // Bits are compared because a missing value is a NaN, which is unequal even to itself.
    const auto bits_of = [](std::span<const double> values) {
        std::vector<std::uint64_t> bits;
        for (const double value : values)
            bits.push_back(std::bit_cast<std::uint64_t>(value));
        return bits;
    };
    for (const ValueSize size : {ValueSize::single_precision, ValueSize::double_precision}) {
        auto writer = DataFileWriter::create(
            "A.ZEM",
            {.value_size = size, .variables = {{.name = "A"}, {.name = "B"}, {.name = "C"}}});
        for (std::int64_t number = 1; number <= 3000; ++number) {
            ASSERT_TRUE(writer.value().add_case(values_of(number)));
        }
        ASSERT_TRUE(writer->commit());
        load_data_file("A.ZEM");

        std::int64_t mismatches = 0;
        EXPECT_EQ(dat_for_each_case([&](const Case& one) {
                      // Skips the case number in front of the variables.
                      mismatches +=
                          bits_of(one.values.subspan(1)) != bits_of(values_of(one.number));
                  }),
                  PassEnd::complete);
        EXPECT_EQ(mismatches, 0) << static_cast<int>(size);
    }
}

TEST_F(CaseReaderTest, NamesComeApartFromTheValuesAndBytesBehindTheLastCaseAreNoCase) {
    load(labelled_file() + std::string(100, 'x'));

    std::vector<std::pair<std::string, double>> seen;
    EXPECT_EQ(
        dat_for_each_case([&](const Case& one) { seen.emplace_back(one.name, one.value(3)); }),
        PassEnd::complete);
    // Names keep their padding blanks, and the 100 bytes behind the second case add no third one.
    EXPECT_THAT(seen, ElementsAre(Pair("Ann  ", 2), Pair("Boris", 1)));
}

TEST_F(CaseReaderTest, SelectionAndWeightLeaveCasesOut) {
    load_csv("W,KIND\n2,A\n0,A\n-1.5,A\n0.25,B\n,A\n3,A\n");
    dat_weight() = {.on = true, .variable = 1};
    // Zero, negative and missing weights drop cases 2, 3 and 5.
    EXPECT_THAT(pass(), ElementsAre(Pair(1, 2), Pair(4, 0.25), Pair(6, 3)));

    // Text compares without regard to case, so 'b' finds the B of case 4. V0 is the case number,
    // which lets case 6 in.
    select("V2='b' OR V0>5", true);
    EXPECT_THAT(pass(), ElementsAre(Pair(4, 0.25), Pair(6, 3)));
    EXPECT_EQ(pass(PassEnd::complete, {.apply_selection_and_weight = false}).size(), 6U);

    dat_weight().on = false;
    select("V1>0", false);
    // Case 5 has no weight, so V1>0 does not hold for it and excluding leaves it in. With
    // weighting off, cases count as 1.
    EXPECT_THAT(pass(), ElementsAre(Pair(2, 1), Pair(3, 1), Pair(5, 1)));

    con_session().selection_state = SelectionState::off;
    EXPECT_EQ(pass().size(), 6U);
}

TEST_F(CaseReaderTest, AMissingValueSatisfiesNoComparisonButItsCodeFindsIt) {
    // datasets::airquality, OZONE as V3: sum(Ozone <= 20, na.rm = TRUE) is 37, sum(Ozone > 20,
    // na.rm = TRUE) 79, sum(is.na(Ozone)) 37, of 153 days.
    write_data_set("A.ZEM", "selection/airquality");
    load_data_file("A.ZEM");
    const struct {
        const char* condition;
        bool include;
        std::size_t days;
    } selections[] = {
        {"V3<=20", true, 37},
        {"V3>20", true, 79},
        {"V3<=20", false, 116},
        {"NOT V3<=20", true, 116},
        {"V3=-9999", true, 37},
        {"V3#-9999", true, 116},
        {"V3=-9999 OR V3<=20", true, 74},
        {"V3<V4 AND V3>=0", true, 107},
    };
    // Excluding V3<=20 and negating it both give 79 + 37 = 116 days, since a missing value fails
    // the comparison and so lands on the other side.
    for (const auto& [condition, include, days] : selections) {
        select(condition, include);
        EXPECT_EQ(pass().size(), days) << condition << (include ? " included" : " excluded");
    }
}

TEST_F(CaseReaderTest, AMissingCodeOrAValueThatIsNoNumberIsNoWeight) {
    for (const float weight : {99.0F, INFINITY, NAN}) {
        // Overwrites the third variable of the first case, so the second case, with weight 1, is
        // the one left.
        load(patched(labelled_file(), 525, floats({weight})));
        dat_weight() = {.on = true, .variable = 3};
        EXPECT_THAT(pass(), ElementsAre(Pair(2, 1))) << weight;
    }
}

TEST_F(CaseReaderTest, AFileThatWasCutFailsAtThatCase) {
    // The cut leaves the first case whole and ends within the second. The key is queued for the
    // error message, and the failed file is no longer current afterwards.
    load(plain_file().substr(0, 540));
    type("<enter>");

    EXPECT_THAT(pass(PassEnd::broken), ElementsAre(Pair(1, 1)));
    EXPECT_TRUE(was_shown("Internal read error"));
    EXPECT_FALSE(dat_has_data_file());
    EXPECT_THAT(screen(), Not(HasSubstr("Processing")));
}

TEST_F(CaseReaderTest, AConfirmedBreakEndsOnePassOnly) {
    load(plain_file());
    const auto break_and_answer = [&](std::string_view answer) {
        // Polling is restarted for each try so that the planted key is noticed. Answering n lets
        // the pass run on to both cases; y breaks it before the first one, yet the file stays
        // loaded for the next pass.
        con_restart_break_polling();
        terminal.plant_key(Key::ctrl_c);
        type(answer);
    };

    break_and_answer("n");
    EXPECT_EQ(pass().size(), 2U);
    break_and_answer("y");
    EXPECT_EQ(pass(PassEnd::broken).size(), 0U);
    EXPECT_TRUE(all_keys_used());
    EXPECT_TRUE(dat_has_data_file());
    EXPECT_EQ(pass().size(), 2U);
}

int steps_in(const std::string& bar_row) {
    const std::string bar = from_utf8(bar_row);
    // A full block is two steps and a half block one, so the bar of 50 cells has 100 steps.
    return static_cast<int>(2 * std::ranges::count(bar, U'█'_cp) +
                            std::ranges::count(bar, U'▌'_cp));
}

TEST_F(CaseReaderTest, TheBarGrowsInHalfCells) {
    ProgressBar bar(10, 8);
    std::vector<int> steps;
    for (int done = 1; done <= 10; ++done) {
        bar.advance(done);
        steps.push_back(steps_in(row(8)));
    }
    // The bar runs ahead of the count, with 19 steps after one case of ten, but is full only at
    // the last.
    EXPECT_THAT(steps, ElementsAre(19, 29, 39, 49, 59, 69, 79, 89, 98, 100));
}

TEST_F(CaseReaderTest, TheBarFollowsThePassAndGoesWithIt) {
    std::string csv = "A\n";
    for (int number = 1; number <= 10'000; ++number) {
        csv += std::to_string(number) + "\n";
    }
    load_csv(csv);
    const std::string before = screen();

    const auto stop_half_way = [&](const Case& one) {
        EXPECT_EQ(one.value(1), one.number);
        // The screen is examined once, at case 5000 of 10,000, where the bar should be near 50
        // steps; returning false then ends the pass.
        if (one.number < 5000) return true;
        EXPECT_THAT(row(7), HasSubstr("│ Processing the data ..."));
        EXPECT_NEAR(steps_in(row(8)), 50, 6);
        return false;
    };
    EXPECT_EQ(dat_for_each_case(stop_half_way, {.progress_row = 8}), PassEnd::stopped);
    // The progress window has to give back what it covered after a stopped pass too.
    EXPECT_EQ(screen(), before);
}

TEST_F(CaseReaderTest, TheStepOfASlowPassReachesTheTerminal) {
    ProgressBar bar(10, 8);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    bar.advance(5);
    // Reads the terminal's own frame, so a step that was drawn but not yet sent would fail here.
    EXPECT_THAT(platform::row_text(terminal.frame(), 8), HasSubstr("█"));
}

}  // namespace
}  // namespace zem::test
