/*
 * Feeds raw cases through sample_of and checks what comes out: a Sample with its counts and
 * statistics, or a status that refuses the cases. Three tests fetch results through
 * four_sound_cases_and or a table of small samples, and std::get<Sample> throws if a sample
 * expected to hold was refused. The last test drives SampleBuilder by hand, since the size limit
 * shows only while cases are being added.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "fixtures.hpp"

namespace zem::regression {
namespace {

using enum RegressionStatus;
using enum RegressionModel;
using enum MissingData;
using RawCases = std::vector<RawCase>;

constexpr std::nullopt_t MISSING = std::nullopt;

// Four uncensored cases are enough for a regression on one predictor, so a test of one odd case is
// not refused for other reasons. The added cases go last, where the tests find them with back().
RawCases four_sound_cases_and(const RawCases& more) {
    RawCases cases{{1, true, {1}}, {2, true, {3}}, {4, true, {5}}, {8, true, {7}}};
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

// A case without a time is left out however missing values are handled: no time is made up.
TEST(Sample, MissingAndInvalidTimesAreLeftOutAndInvalidOnesCounted) {
    // The model decides whether a zero time is valid: cox enters it as 0, while lognormal takes
    // logarithms, so 0.5 enters as -0.693 and 0 counts as invalid.
    const struct {
        RegressionModel model;
        MissingData handling;
        std::optional<double> time;
        bool invalid_dates;
        std::optional<double> entered_as;
        bool counted;
    } table[] = {{cox, casewise_deletion, 0, false, 0, false},
                 {cox, casewise_deletion, -1, false, MISSING, true},
                 {cox, casewise_deletion, MISSING, false, MISSING, false},
                 {cox, casewise_deletion, MISSING, true, MISSING, true},
                 {cox, mean_substitution, -1, false, MISSING, true},
                 {cox, mean_substitution, MISSING, false, MISSING, false},
                 {exponential, mean_substitution, MISSING, true, MISSING, true},
                 {lognormal, casewise_deletion, 0.5, false, -std::log(2), false},
                 {lognormal, mean_substitution, 0, false, MISSING, true},
                 {lognormal, mean_substitution, MISSING, false, MISSING, false}};
    for (const auto& row : table) {
        // The difference is the index of the row in the table; it holds only because row is a
        // reference and not a copy.
        SCOPED_TRACE(&row - table);
        auto cases = four_sound_cases_and({{row.time, false, {2}}});
        cases.back().invalid_dates = row.invalid_dates;
        const auto sample = std::get<Sample>(sample_of(row.model, cases, row.handling));
        EXPECT_EQ(sample.invalid_times, row.counted ? 1 : 0);
        EXPECT_EQ(sample.substitutions, 0);
        // The test is whether entered_as holds a value, so the first row, entered as 0, still
        // expects five cases.
        ASSERT_EQ(sample.valid(), row.entered_as ? 5 : 4);
        if (row.entered_as) {
            EXPECT_NEAR(sample.cases.back().time, *row.entered_as, 1e-12);
        }
    }
}

TEST(Sample, SubstitutedPredictorsAreCountedAndShrinkTheStandardDeviation) {
    const auto cases = four_sound_cases_and(
        {{MISSING, false, {MISSING}}, {3, true, {MISSING}}, {6, false, {MISSING}}});
    const auto sample = std::get<Sample>(sample_of(cox, cases, mean_substitution));
    EXPECT_EQ(sample.substitutions, 2);
    EXPECT_EQ(sample.valid(), 6);
    // Mean, standard deviation, minimum and maximum. The squared deviations of 1, 3, 5 and 7 from
    // 4 add up to 20; the two substituted 4s add nothing but raise the divisor from 3 to 5, which
    // gives 2 instead of 2.58.
    EXPECT_THAT(sample.predictors[0], testing::FieldsAre(4, 2, 1, 7));
    EXPECT_THAT(sample.cases.back().predictors, testing::ElementsAre(4));
    EXPECT_EQ(sample.time.maximum, 8);
    EXPECT_NEAR(sample.percent_of_valid(sample.censored()), 16.67, 0.005);
    EXPECT_EQ(std::get<Sample>(sample_of(cox, cases)).valid(), 4);
}

TEST(Sample, CasesThatCannotCarryARegressionAreRefused) {
    // Where several reasons apply, the status shows which one wins: three equal cases report
    // constant_time although their predictor is constant too. The 0.1 row guards against rounding,
    // as 0.1 + 0.1 + 0.1 is not exactly 0.3 in binary.
    const std::pair<RawCases, RegressionStatus> table[] = {
        {{{1, true, {1}}, {2, true, {2}}}, too_few_cases},
        {{{1, true, {1}}, {2, true, {MISSING}}, {3, true, {MISSING}}}, predictor_without_values},
        {{{1, true, {1}}, {MISSING, true, {2}}, {-3, true, {3}}}, time_without_values},
        {{{1, true, {0.1}}, {2, true, {0.1}}, {3, true, {0.1}}}, constant_predictor},
        {{{1, true, {1}}, {1, true, {1}}, {1, true, {1}}}, constant_time},
        {{{1, true, {1}}, {2, true, {2}}, {3, true, {3}}, {4, false, {4}}}, too_few_uncensored},
        {{{1, true, {1, 0, 0, 0}},
          {2, true, {0, 1, 0, 0}},
          {3, true, {0, 0, 1, 0}},
          {4, true, {0, 0, 0, 1}}},
         fewer_uncensored_than_predictors}};
    for (const auto& [cases, status] : table) {
        EXPECT_EQ(status_of(sample_of(cox, cases, mean_substitution)), status);
    }
}

TEST(Sample, TheCaseLimitDependsOnModelAndPredictors) {
    const std::tuple<RegressionModel, int, int, RegressionStatus> table[] = {
        {cox, 5, 3000, too_many_cases},
        {exponential, 6, 2666, too_many_cases},
        {lognormal, 1, 1500, too_many_cases_for_em},
        {normal, 9, 530, too_many_cases_for_em}};
    for (const auto& [model, predictors, limit, status] : table) {
        SampleBuilder builder(model, predictors, casewise_deletion);
        const RawCase raw{1, true, std::vector<std::optional<double>>(predictors, 1)};
        int entered = 0;
        // Room is asked for before each add, so entered ends as the number of cases that fit. A
        // failing add also ends the loop, and the count then misses the limit.
        while (!builder.check_room() && builder.add(raw)) {
            ++entered;
        }
        EXPECT_EQ(entered, limit);
        EXPECT_EQ(builder.check_room().value().status, status);
    }
}

}  // namespace

}  // namespace zem::regression
