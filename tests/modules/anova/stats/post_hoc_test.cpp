#include "modules/anova/stats/posthoc/post_hoc.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/data/math/probability.hpp"
#include "grouped_data.hpp"
#include "modules/anova/stats/analyses/post_hoc_means.hpp"
#include "modules/anova/stats/posthoc/studentized_range.hpp"
#include "sample_tables.hpp"

namespace zem::anova {
namespace {

using enum PostHocMethod;
using namespace test;
using testing::Each;
using testing::ElementsAre;

// The percentage points of Harter (1960), to the four digits printed there, and beside them R's
// ptukey solved for q (uniroot with tol = 1e-13), for error df that no table lists and for the
// protection levels of Duncan's test.
TEST(StudentizedRange, QuantilesAreThoseOfThePublishedTables) {
    const struct {
        double p, df;
        int means;
        double q;
    } points[] = {{.95, 1, 2, 17.97},        {.95, 1, 20, 59.56},        {.99, 5, 20, 11.93},
                  {.95, 10, 3, 3.877},       {.95, 20, 10, 5.008},       {.95, 120, 20, 5.126},
                  {.95, 1e6, 50, 5.646},     {.90, 1e6, 2, 2.326},       {.95, 121, 3, 3.355790651},
                  {.89, 10, 3, 3.185147194}, {.995, 10, 3, 5.888171716}, {.3, 40, 5, 1.821350902}};
    for (const auto& point : points) {
        EXPECT_NEAR(mnv_studentized_range_quantile(point.p, point.df, point.means).value(), point.q,
                    point.q < 10 ? 0.0005 : 0.005);
    }
    EXPECT_FALSE(mnv_studentized_range_quantile(0, 10, 3));
    EXPECT_FALSE(mnv_studentized_range_quantile(1, 10, 3));
    EXPECT_FALSE(mnv_studentized_range_probability(3, 0, 3));
    EXPECT_FALSE(mnv_studentized_range_probability(3, 10, 1));
}

// R: uniroot(function(q) ptukey(q, r, 54) - (1 - alpha)^(r - 1), c(0.001, 80), tol = 1e-13).
// From four means on the protection level falls below .90.
TEST(StudentizedRange, GivesDuncansQuantilesForAnyNumberOfMeans) {
    const struct {
        double alpha;
        std::array<double, 9> q;  // 2 to 10 means
    } rows[] = {{.05,
                 {2.835327480, 2.982371983, 3.079201022, 3.149503066, 3.203559042, 3.246726224,
                  3.282134789, 3.311764272, 3.336941594}},
                {.01,
                 {3.775928710, 3.936824663, 4.045379446, 4.126081149, 4.189589010, 4.241480284,
                  4.285028456, 4.322313379, 4.354735795}}};
    for (const auto& row : rows) {
        for (int means = 2; means <= 10; ++means) {
            const double level = std::pow(1 - row.alpha, means - 1);
            EXPECT_NEAR(mnv_studentized_range_quantile(level, 54, means).value(), row.q[means - 2],
                        1e-6)
                << means << " means at " << row.alpha;
        }
    }
}

// The range of many means far beyond 120 error df is no longer that of infinitely many: R's
// ptukey(q, r, df), which is exact for r = 2 as Student's t.
TEST(StudentizedRange, KeepsTheErrorDfBeyondTheTables) {
    EXPECT_NEAR(mnv_studentized_range_probability(3.5, 500, 10).value(), 0.715333181855, 2e-9);
    EXPECT_NEAR(mnv_studentized_range_probability(2, 5000, 4).value(), 0.509566717192, 2e-8);
    EXPECT_NEAR(mnv_studentized_range_probability(2, 1e5, 2).value(),
                1 - dat_f_probability(2, 1, 1e5).value(), 1e-9);
}

TEST(StudentizedRange, OfTwoMeansIsStudentsT) {
    for (const double df : {1, 2, 7, 120}) {
        for (const double q : {0.0, 0.01, 1.0, 4.0, 30.0, 1e6}) {
            EXPECT_NEAR(1 - mnv_studentized_range_probability(q, df, 2).value(),
                        dat_f_probability(q * q / 2, 1, df).value(), 1e-6);
        }
    }
}

// Figures from a separate integration of the definition on a grid of 600 by 350 points.
TEST(StudentizedRange, HoldsForFiftyMeansAndFarIntoTheLowerTail) {
    EXPECT_NEAR(mnv_studentized_range_probability(6, 2, 50).value(), 0.5710687, 1e-6);
    EXPECT_NEAR(mnv_studentized_range_probability(5, 120, 50).value(), 0.7610253, 1e-6);
    EXPECT_NEAR(mnv_studentized_range_probability(0.5, 20, 50).value() / 2.642416e-27, 1, 1e-3);
}

struct Comparison {
    std::vector<ComparedMean> means;
    PostHocError error;

    /// The p-level of the means a and b, counted from 1.
    std::optional<double> p(PostHocMethod method, int a, int b) const {
        const PostHocTable table = mnv_compute_post_hoc_probabilities(method, means, error);
        const auto place = [&](int mean) {
            return std::ranges::find(table.order, mean - 1) - table.order.begin();
        };
        return table.p[place(a)][place(b)];
    }

    double range(PostHocMethod method, int means_spanned) const {
        return mnv_critical_ranges(method, means, error, 0.05).at(means_spanned - 2).value();
    }
};

Comparison one_way(const std::vector<GroupedCase>& cases) {
    Comparison result;
    double squares = 0;
    for (const Moments& cell : moments_by_cell(cases)) {
        result.means.push_back({cell.means()[0], cell.count()});
        squares += cell.sscp()(0, 0);
        result.error.df += static_cast<double>(cell.count() - 1);
    }
    result.error.mean_square = squares / result.error.df;
    return result;
}

Comparison chick_weights() {
    return one_way(grouped_cases("anova/comparisons_chickwts", "FEED", {"WEIGHT"}));
}

struct PairFigure {
    PostHocMethod method;
    int a, b;
    double p;
};

void expect_p_levels(const Comparison& comparison, std::initializer_list<PairFigure> figures) {
    for (const PairFigure& figure : figures) {
        EXPECT_NEAR(comparison.p(figure.method, figure.a, figure.b).value(), figure.p, 1e-6);
    }
}

// R 4.2.2: pf, ptukey and qtukey, here and below.
void expect_chick_weight_figures(const Comparison& chicks) {
    expect_p_levels(chicks, {{lsd, 3, 4, 0.01347894},
                             {lsd, 4, 6, 0.02643548},
                             {scheffe, 2, 3, 0.2994229},
                             {scheffe, 3, 4, 0.2788785},
                             {tukey, 1, 4, 0.3324584},
                             {tukey, 2, 3, 0.1413329},
                             {tukey_unequal_n, 2, 5, 0.01002987},
                             {tukey_unequal_n, 3, 4, 0.1432525},
                             {newman_keuls, 3, 4, 0.03549472},
                             {newman_keuls, 4, 6, 0.06709352},
                             {duncan, 3, 4, 0.0179077},
                             {duncan, 4, 6, 0.03412916}});
    EXPECT_NEAR(chicks.range(newman_keuls, 3), 54.36822, 0.002);
    EXPECT_NEAR(chicks.range(newman_keuls, 6), 66.56047, 0.002);
    EXPECT_NEAR(chicks.range(duncan, 3), 47.62563, 0.002);
}

TEST(PostHoc, AllSixTestsWithUnequalCounts) {
    expect_chick_weight_figures(chick_weights());
}

TEST(PostHoc, AMeanWithoutCasesChangesNothing) {
    Comparison chicks = chick_weights();
    chicks.means.push_back({.mean = 250, .count = 0});
    expect_chick_weight_figures(chicks);

    const auto table = mnv_compute_post_hoc_probabilities(duncan, chicks.means, chicks.error);
    EXPECT_THAT(table.order, ElementsAre(1, 2, 4, 3, 0, 5, 6));
    EXPECT_THAT(table.p.back(), Each(std::nullopt));
    EXPECT_FALSE(table.p[0][0]);
}

TEST(PostHoc, InteractionAndMainEffectOfAFactorialDesign) {
    auto cases = grouped_cases("anova/comparisons_warpbreaks", "TENSION", {"BREAKS", "WOOL"});
    Comparison tension = one_way(cases);
    for (GroupedCase& one : cases)
        one.cell += 3 * (static_cast<int>(one.values[1]) - 1);
    const Comparison cells = one_way(cases);
    tension.error = cells.error;

    expect_p_levels(cells, {{lsd, 1, 4, 0.002676803},
                            {lsd, 5, 6, 0.05839237},
                            {scheffe, 1, 2, 0.01476382},
                            {scheffe, 1, 4, 0.094648},
                            {tukey, 1, 5, 0.03981724},
                            {tukey, 5, 6, 0.3918767}});
    expect_p_levels(tension, {{tukey, 1, 2, 0.0228554}, {scheffe, 2, 3, 0.4386373}});
}

TEST(PostHoc, RepeatedMeasuresCountTheObservationsBehindAMean) {
    const auto groups = moments_by_cell(
        grouped_cases("anova/comparisons_weightloss", "GROUP", {"WL1", "WL2", "WL3"}));
    SymmetricMatrix sscp(3);
    for (const Moments& group : groups)
        sscp += group.sscp();
    const double subjects = quadratic_form(sscp, std::vector{1.0, 1.0, 1.0}) / 3;

    Comparison between{.error = {subjects / 31, 31}};
    Comparison interaction{.error = {(sscp.trace() - subjects) / 62, 62}};
    for (const Moments& group : groups) {
        const auto means = group.means();
        const std::int64_t n = group.count();
        between.means.push_back({(means[0] + means[1] + means[2]) / 3, 3 * n});
        for (int t = 0; t < 3; ++t)
            interaction.means.push_back({means[t], n});
    }
    expect_p_levels(between, {{lsd, 1, 2, 0.2704882},
                              {lsd, 2, 3, 0.05134531},
                              {scheffe, 2, 3, 0.1452901},
                              {tukey, 2, 3, 0.1225824}});
    expect_p_levels(interaction, {{lsd, 1, 4, 0.02512613}, {tukey, 1, 4, 0.3609662}});
}

// R: lm(mpg ~ factor(cyl) + wt) on mtcars; each pair's contrast of the coefficients, with its
// variance from vcov, as t on 28 df in pt, pf(t^2 / 2, 2, 28) and ptukey(|t| sqrt(2), 3, 28).
// The ranges are qtukey(.95, r, 28) sqrt(v / 2), v the average of the three variances.
TEST(PostHoc, AdjustedMeansCarryTheErrorOfTheSlope) {
    const Study cars{"../discriminant/mtcars",
                     {.between = {{.name = "CYL", .codes = {4, 6, 8}}}},
                     {"MPG"},
                     {"WT"}};
    const CellTable table = cars.table();
    const Effect cylinders = effect(table, "1");
    const PostHocMeans compared = post_hoc_means(
        table, cylinders, tested(table, "1"), adjusted_effect_means(table, cylinders)->groups, 0);
    const Comparison adjusted{compared.means, compared.error};
    expect_p_levels(adjusted, {{lsd, 1, 2, 0.004717834},
                               {lsd, 1, 3, 0.0009991893},
                               {lsd, 2, 3, 0.1919558},
                               {scheffe, 1, 3, 0.004050987},
                               {scheffe, 2, 3, 0.4204101},
                               {tukey, 1, 2, 0.01269696},
                               {tukey, 2, 3, 0.3870823},
                               // 8 and 6 cylinders are next to each other in rank, 8 and 4 not
                               {newman_keuls, 2, 3, 0.1919558},
                               {newman_keuls, 1, 3, 0.002785371}});
    EXPECT_NEAR(adjusted.range(newman_keuls, 2), 3.01388, 5e-6);
    EXPECT_NEAR(adjusted.range(newman_keuls, 3), 3.640582, 5e-6);
}

// Salaries (in 1000) by rank and discipline, cells of 24/43, 26/38 and 131/135 cases. A rank's
// mean is the plain average of its two cell means, with the variance MSE (1/n_1 + 1/n_2) / 4. R:
// lm(salary ~ rank * discipline) with sum contrasts, the difference of the marginal means and its
// variance from vcov, in pf(t^2, 1, 391), ptukey(|t| sqrt(2), 3, 391) and pf(t^2 / 2, 2, 391); the
// ranges are qtukey(.95, r, 391) sqrt(v / 2), v the average of the three variances. With the
// years since the doctorate as covariate, the same from lm(salary ~ rank * discipline + phd).
TEST(PostHoc, MarginalMeansOfUnequalCellsHaveTheVarianceOfTheirCells) {
    Study salaries{"comparisons_salaries",
                   {.between = {between("RANK", 3), between("DISCIPLINE", 2)}},
                   {"SALARY"}};
    const auto compare = [](const Study& study, bool adjusted) {
        const CellTable table = study.table();
        const Effect rank = effect(table, "1");
        const EffectMeans means =
            adjusted ? *adjusted_effect_means(table, rank) : effect_means(table, rank);
        const PostHocMeans compared =
            post_hoc_means(table, rank, tested(table, "1"), means.groups, 0);
        return Comparison{compared.means, compared.error};
    };
    const Comparison plain = compare(salaries, false);
    expect_p_levels(plain, {{lsd, 1, 2, 0.001704758993},
                            {tukey, 1, 2, 0.004842869293},
                            {scheffe, 1, 2, 0.007242402478}});
    EXPECT_NEAR(plain.range(newman_keuls, 2), 6.926533875, 5e-7);
    EXPECT_NEAR(plain.range(newman_keuls, 3), 8.288635738, 5e-7);

    salaries.covariates = {"PHD"};
    expect_p_levels(compare(salaries, true),
                    {{lsd, 1, 2, 0.00522415985}, {tukey, 1, 2, 0.01442481322}});
}

// Mpg by cylinders with gears nested in them: each cylinder count is the plain average of its
// gears' cell means, of 1/8/2, 2/4/1 and 12/2 cars. R: lm(mpg ~ 0 + cell), each pair's contrast
// of those averages with its variance MSE sum(1/n) / J^2, in pf(t^2, 1, 24).
TEST(PostHoc, OuterFactorOfANestingComparesTheAveragesOfItsInnerLevels) {
    const Study cars{"effects_mtcars",
                     {.between = {between("CYL", 3), nested(between("GEAR", 3), 3, "1")}},
                     {"MPG"}};
    const CellTable table = cars.table();
    const Effect cylinders = effect(table, "1");
    const PostHocMeans compared = post_hoc_means(table, cylinders, tested(table, "1"),
                                                 effect_means(table, cylinders).groups, 0);
    expect_p_levels(
        {compared.means, compared.error},
        {{lsd, 1, 2, 0.009206063952}, {lsd, 1, 3, 1.542936894e-05}, {lsd, 2, 3, 0.02993124314}});
}

// Pulse by smoking and sex, exercise nested in smoking, in MASS::survey: the sexes are compared on
// the smoking-exercise combinations that both have, so that their LSD is the test of R's contrast,
// car::linearHypothesis(lm(PULSE ~ 0 + cell), L), p = .3889288 (tests/data/anova/figures.R).
TEST(PostHoc, AFactorCrossedWithANestingComparesTheCellsAllItsLevelsHave) {
    const Study survey{
        "effects_survey",
        {.between = {between("SMOKE", 4), between("SEX", 2), nested(between("EXER", 3), 3, "1")}},
        {"PULSE"}};
    const CellTable table = survey.table();
    const Effect sexes = effect(table, "2");
    const PostHocMeans compared =
        post_hoc_means(table, sexes, tested(table, "2"), effect_means(table, sexes).groups, 0);
    expect_p_levels({compared.means, compared.error}, {{lsd, 1, 2, 0.3889288}});
}

// O'Brien and Kaiser, the first hour of each phase, by treatment. R: the pooled variance within
// the treatments of one occasion, summary(lm(PRE1 ~ treat))$sigma^2, on 13 df; for two occasions
// and two treatments, s_pre^2 / n_1 + s_post^2 / n_2 on 13 df; within a treatment the error of
// treat:phase in car::Anova, 33.481 on 26 df, times 2 / n.
TEST(PostHoc, GroupsInARepeatedMeasuresInteractionDifferInTheirCases) {
    const Study study{"effects_obrien",
                      {.between = {between("TREAT", 3)}, .within = {within(3)}},
                      {"PRE1", "POST1", "FUP1"}};
    const CellTable table = study.table();
    const Effect interaction = effect(table, "12");
    const PostHocMeans compared = post_hoc_means(table, interaction, tested(table, "12"),
                                                 effect_means(table, interaction).groups, 0);
    EXPECT_NEAR(compared.error.mean_square, 1.287729, 1e-6);
    // Mean 3 (g - 1) + p is treatment g at phase p.
    expect_p_levels({compared.means, compared.error},
                    {{lsd, 1, 4, 0.5871651}, {lsd, 1, 5, 0.1672182}, {lsd, 1, 2, 0.7827037}});

    // Means of the between factors alone keep the error of their test.
    const Effect treatment = effect(table, "1");
    const TestMatrices between = tested(table, "1");
    const PostHocMeans main =
        post_hoc_means(table, treatment, between, effect_means(table, treatment).groups, 0);
    EXPECT_TRUE(main.error.between_groups.empty());
    EXPECT_EQ(main.error.mean_square, averaged_tests(between)[0].error.mean_square());
}

TEST(PostHoc, WhatCannotBeComputed) {
    Comparison chicks = chick_weights();
    const auto ranges = [&](PostHocMethod method, double alpha) {
        const auto all = mnv_critical_ranges(method, chicks.means, chicks.error, alpha);
        return std::ranges::count_if(all, [](const auto& range) { return range.has_value(); });
    };
    EXPECT_EQ(ranges(newman_keuls, LOWEST_RANGE_ALPHA), 5);
    EXPECT_EQ(ranges(newman_keuls, HIGHEST_RANGE_ALPHA), 5);
    EXPECT_EQ(ranges(duncan, LOWEST_RANGE_ALPHA), 5);
    EXPECT_EQ(ranges(duncan, HIGHEST_RANGE_ALPHA), 5);

    chicks.error.mean_square = 0;
    EXPECT_EQ(ranges(newman_keuls, 0.05), 0);
    EXPECT_FALSE(chicks.p(lsd, 1, 2));
}

}  // namespace
}  // namespace zem::anova
