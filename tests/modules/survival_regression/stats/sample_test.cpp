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

RawCases four_sound_cases_and(const RawCases& more) {
    RawCases cases{{1, true, {1}}, {2, true, {3}}, {4, true, {5}}, {8, true, {7}}};
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

TEST(Sample, MissingAndInvalidTimesFollowTheModelAndTheHandling) {
    const struct {
        RegressionModel model;
        MissingData handling;
        std::optional<double> time;
        std::optional<double> entered_as;
        bool noted;
    } table[] = {{cox, casewise_deletion, 0, 0, false},
                 {cox, casewise_deletion, -1, MISSING, true},
                 {cox, casewise_deletion, MISSING, MISSING, false},
                 {cox, mean_substitution, -1, 3.75, true},
                 {cox, mean_substitution, MISSING, 3.75, false},
                 {lognormal, casewise_deletion, 0.5, -std::log(2), false},
                 {lognormal, mean_substitution, 0, MISSING, true},
                 {lognormal, mean_substitution, MISSING, 1.5 * std::log(2), false}};
    for (const auto& row : table) {
        SCOPED_TRACE(&row - table);
        const auto cases = four_sound_cases_and({{row.time, false, {2}}});
        const auto sample = std::get<Sample>(sample_of(row.model, cases, row.handling));
        EXPECT_EQ(sample.had_invalid_times, row.noted);
        ASSERT_EQ(sample.censored(), row.entered_as ? 1 : 0);
        if (row.entered_as) {
            EXPECT_NEAR(sample.cases.back().time, *row.entered_as, 1e-12);
        }
    }
}

TEST(Sample, SubstitutedValuesAreCountedAndShrinkTheStandardDeviation) {
    const auto cases = four_sound_cases_and({{MISSING, false, {MISSING}}, {3, true, {MISSING}}});
    const auto sample = std::get<Sample>(sample_of(cox, cases, mean_substitution));
    EXPECT_EQ(sample.substitutions, 3);
    EXPECT_THAT(sample.predictors[0], testing::FieldsAre(4, 2, 1, 7));
    EXPECT_THAT(sample.cases.back().predictors, testing::ElementsAre(4));
    EXPECT_NEAR(sample.percent_of_valid(sample.censored()), 16.67, 0.005);
    EXPECT_EQ(std::get<Sample>(sample_of(cox, cases)).valid(), 4);
}

TEST(Sample, CasesThatCannotCarryARegressionAreRefused) {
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
        while (!builder.check_room() && builder.add(raw)) {
            ++entered;
        }
        EXPECT_EQ(entered, limit);
        EXPECT_EQ(builder.check_room().value().status, status);
    }
}

}  // namespace

}  // namespace zem::regression
