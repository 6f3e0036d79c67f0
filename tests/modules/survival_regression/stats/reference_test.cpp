// Expected figures are those of R 4.2.2: survival::coxph with Breslow ties, survival::survfit of
// such a fit, and survival::survreg.
// The normal log-likelihoods leave out the 2 pi and Jacobian terms, and
// SE(sigma) = sigma * SE(log sigma).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixtures.hpp"
#include "framework/data/math/calendar.hpp"
#include "modules/survival_regression/stats/cox_curve.hpp"
#include "modules/survival_regression/stats/inference.hpp"
#include "tests/support/csv_table.hpp"

namespace zem::regression {
namespace {

using test::CsvTable;
using Names = std::vector<std::string>;

// A figure from R and the absolute difference allowed from it.
struct Figure {
    double value;
    double tolerance;
};

struct ExpectedParameter {
    Figure beta;
    Figure standard_error;
};

void expect_figure(double actual, Figure expected) {
    EXPECT_NEAR(actual, expected.value, expected.tolerance);
}

// The tolerance of chi-square is twice that of the log-likelihoods, as it is twice their
// difference. An empty test makes value throw, which fails the test.
void expect_likelihoods(const RegressionResult& result, double fitted, double null, double chi) {
    EXPECT_NEAR(result.fit.log_likelihood, fitted, 0.005);
    EXPECT_NEAR(result.null_log_likelihood, null, 0.005);
    EXPECT_NEAR(test_against_null_model(result).value().chi_square, chi, 0.01);
}

void expect_parameters(const Fit& fit, const std::vector<ExpectedParameter>& expected) {
    const auto rows = parameter_estimates(fit);
    // Guards the indexing of expected below, and ends only this helper.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        expect_figure(rows[k].beta, expected[k].beta);
        expect_figure(rows[k].standard_error.value(), expected[k].standard_error);
    }
}

// The cells are optional. A missing time or predictor is passed on as missing, and the sample
// builder decides whether the case is left out or gets a mean.
RawCase case_at(const CsvTable& table, std::size_t row, std::optional<double> time, bool complete,
                const Names& predictors) {
    RawCase raw{time, complete, {}};
    for (const std::string& name : predictors) {
        raw.predictors.push_back(table.at(row, name));
    }
    return raw;
}

// Fits the lung data with SEX as the stratum variable. A failed fit makes std::get throw, so the
// tests that use this need no check of the status.
RegressionResult fit_lung(const EstimationPlan& plan, const Names& predictors,
                          MissingData missing_data = MissingData::casewise_deletion) {
    const CsvTable lung("survival_regression/lung");
    const auto read = [&](std::optional<int> sex) {
        std::vector<RawCase> cases;
        for (std::size_t i = 0; i < lung.rows(); ++i) {
            // The pooled pass comes without a code and takes all rows. In a stratum a row with
            // another SEX, or none, is skipped.
            if (sex && lung.at(i, "SEX") != *sex) continue;
            // STATUS 2 is a death; any other value counts as censored.
            const bool died = lung.at(i, "STATUS") == 2;
            cases.push_back(case_at(lung, i, lung.at(i, "TIME"), died, predictors));
        }
        return sample_of(plan.model, cases, missing_data);
    };
    return std::get<RegressionResult>(srg_estimate(plan, {.read_sample = read}));
}

/// The columns of a file that a fit reads; a case whose status holds neither code is left out.
struct FileColumns {
    std::string file;
    std::string time = "TIME";
    std::string status = "STATUS";
    // The defaults suit a file that marks deaths with 1 and censored cases with 0. Other codings
    // name their own two codes, such as 2 and 1 for lung.
    double complete = 1;
    double censored = 0;
    Names predictors;
    std::size_t rows = SIZE_MAX;  ///< the first so many
};

// Builds the reader for one file and runs the plan on it. The reader holds references to locals,
// which is enough because srg_estimate is done with it before this returns. It ignores the stratum
// code, so a plan with strata would get the same cases for each.
Outcome<RegressionResult> estimate_from(const FileColumns& columns, const EstimationPlan& plan,
                                        const IterationCallback& on_iteration = keep_going) {
    const CsvTable table("survival_regression/" + columns.file);
    const auto read = [&](std::optional<int>) {
        std::vector<RawCase> cases;
        for (std::size_t i = 0; i < std::min(table.rows(), columns.rows); ++i) {
            const double code = table.at(i, columns.status).value();
            // With complete 1 and censored 2, for example, a case of status 3 is neither and does
            // not enter the sample, not even as censored.
            if (code != columns.complete && code != columns.censored) continue;
            cases.push_back(case_at(table, i, table.at(i, columns.time), code == columns.complete,
                                    columns.predictors));
        }
        return sample_of(plan.model, cases);
    };
    return srg_estimate(plan, {.read_sample = read, .on_iteration = on_iteration});
}

// For fits that must succeed: a failure makes std::get throw and so fails the test.
RegressionResult fit_file(const FileColumns& columns, const EstimationPlan& plan = {},
                          const IterationCallback& on_iteration = keep_going) {
    return std::get<RegressionResult>(estimate_from(columns, plan, on_iteration));
}

/// A Cox fit to the cases of a file whose STATUS, or other such variable, holds one of the codes.
RegressionResult fit_cox(const std::string& file, const std::string& status, double complete,
                         double censored, const Names& predictors) {
    return fit_file({.file = file,
                     .status = status,
                     .complete = complete,
                     .censored = censored,
                     .predictors = predictors});
}

/// Half a unit in the last of `places` significant digits: estimates and standard errors show
/// seven at most, log-likelihoods and chi-squares eight.
Figure to_places(double value, int places = 7) {
    // For 0.01085148 the exponent is -2 and seven places end at 1e-8, so the tolerance is 0.5e-8.
    // For -733.99877 with eight places the exponent is 2 and the tolerance 0.5e-5. A value of 0
    // has no leading digit and would get a tolerance of 0.
    const double exponent = std::floor(std::log10(std::abs(value)));
    return {value, 0.5 * std::pow(10.0, exponent + 1 - places)};
}

// The two lists run in parallel, one entry for each parameter. The constant and sigma are there
// only for models that have them, so a Cox fit lists slopes alone.
struct ShownFigures {
    std::vector<double> parameters;  ///< the slopes, the constant, sigma
    std::vector<double> standard_errors;
    double log_likelihood;
    double null_log_likelihood;
};

/// Every figure of the summary and of the table of parameters to the places shown.
void expect_shown(const RegressionResult& result, const ShownFigures& expected) {
    const auto rows = parameter_estimates(result.fit);
    // Only the number of parameters is checked, so the list of standard errors must be as long.
    ASSERT_EQ(rows.size(), expected.parameters.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        const double beta = expected.parameters[k];
        const double error = expected.standard_errors[k];
        expect_figure(rows[k].beta, to_places(beta));
        expect_figure(rows[k].standard_error.value(), to_places(error));
        // The t value is not listed but worked out from the two figures of R, which are therefore
        // given to more digits than are shown.
        expect_figure(rows[k].t_value.value(), to_places(beta / error));
    }
    expect_figure(result.fit.log_likelihood, to_places(expected.log_likelihood, 8));
    expect_figure(result.null_log_likelihood, to_places(expected.null_log_likelihood, 8));
    // Chi-square follows from the two log-likelihoods. For the first Cox test below it is 2 *
    // (750.122018895 - 733.998769767) = 32.246498.
    const double chi_square = 2 * (expected.log_likelihood - expected.null_log_likelihood);
    expect_figure(test_against_null_model(result).value().chi_square, to_places(chi_square, 8));
}

// The means in the order of the predictors, which is also the order of the coefficients, so the
// list can serve as z for a curve.
std::vector<double> means_of(const RegressionResult& result) {
    std::vector<double> means;
    for (const auto& predictor : result.sample.predictors) {
        means.push_back(predictor.mean);
    }
    return means;
}

struct CurvePoint {
    double time;
    double survival;
};

/// At each time the curve as it stands after the last case of that time or before.
void expect_curve(const RegressionResult& result, std::span<const double> z,
                  const std::vector<CurvePoint>& expected, double relative_tolerance) {
    // The curve is worked out from the cases in the fitted sample, so it rests on the same cases
    // as the estimates, after any were left out.
    const GraphPoints curve = srg_cox_survival_curve(result.sample.cases, result.fit.parameters, z);
    for (const auto& [time, survival] : expected) {
        SCOPED_TRACE(time);
        // The first point later than the time; the one before it is the last at or before the
        // time. With tied cases that is the last of the tie. This relies on points in order of
        // time.
        const auto after =
            std::ranges::find_if(curve, [&](const GraphPoint& point) { return point.x > time; });
        // A time before the first point has no predecessor, and std::prev would step out of the
        // curve.
        ASSERT_NE(after, curve.begin());
        // An expected survival of 0 leaves a tolerance of 0, so the curve has to be exactly 0
        // there.
        EXPECT_NEAR(std::prev(after)->y, survival, relative_tolerance * survival);
    }
}

// Reads the one sample of the test that uses dates. There are no strata, so the code is ignored.
Outcome<Sample> read_cgd(std::optional<int>) {
    const CsvTable cgd("survival_regression/cgd");
    std::vector<RawCase> cases;
    for (std::size_t i = 0; i < cgd.rows(); ++i) {
        const auto part = [&](const std::string& name) {
            return static_cast<int>(*cgd.at(i, name));
        };
        // The columns of a date share a prefix, B or E, and the year is held without its century.
        // Julian day numbers make the time a plain difference in days, across months and years.
        const auto day = [&](const std::string& end) {
            return *dat_julian_day(part(end + "MONTH"), part(end + "DAY"),
                                   1900 + part(end + "YEAR"));
        };
        cases.push_back(case_at(cgd, i, day("E") - day("B"), part("INFECTED") == 1,
                                {"TREAT", "AGE", "INHERIT"}));
    }
    return sample_of(RegressionModel::exponential, cases);
}

// One predictor, INVTEMP, so a fit has three parameters: its slope, the constant and sigma.
Outcome<Sample> read_motors(std::optional<int>) {
    const CsvTable motors("survival_regression/motors");
    std::vector<RawCase> cases;
    for (std::size_t i = 0; i < motors.rows(); ++i) {
        const bool failed = motors.at(i, "FAILED") == 1;
        cases.push_back(case_at(motors, i, motors.at(i, "TIME"), failed, {"INVTEMP"}));
    }
    return sample_of(RegressionModel::lognormal, cases);
}

// survival::lung with each missing predictor at its mean: coxph(Surv(TIME, STATUS == 2) ~ AGE + SEX
// + ECOG + WTLOSS, ties = "breslow").
TEST(Reference, CoxWithMeansSubstituted) {
    // The empty plan stands for a Cox fit without strata, at the default options and start values.
    const auto result =
        fit_lung({}, {"AGE", "SEX", "ECOG", "WTLOSS"}, MissingData::mean_substitution);
    expect_shown(result, {.parameters = {0.01085148331290, -0.57430956008830, 0.50993595064215,
                                         -0.00800855166532},
                          .standard_errors = {0.00915029277752, 0.16790428075020, 0.11935342162177,
                                              0.00639319462751},
                          .log_likelihood = -733.998769767,
                          .null_log_likelihood = -750.122018895});
    const auto rows = parameter_estimates(result.fit);
    // The exponent of the coefficient of ECOG, e^0.50993595 = 1.6651845.
    expect_figure(rows[2].exponent.value(), to_places(1.665184537530));
    expect_figure(result.fit.covariance(1, 2), to_places(-1.47472039211e-03));
    // The mean and standard deviation of WTLOSS, the predictor at index 3, after the missing
    // values were filled in.
    EXPECT_NEAR(result.sample.predictors[3].mean, 9.831776, 0.005);
    EXPECT_NEAR(result.sample.predictors[3].standard_deviation, 12.72826, 0.005);
    // Without strata there is nothing to compare.
    EXPECT_FALSE(compare_strata(result));
}

TEST(Reference, CoxByStrata) {
    // The codes are values of SEX: the reader is called for 1, for 2 and then for all cases.
    const auto result = fit_lung({.strata = {1, 2}}, {"AGE", "ECOG", "KARNO"});
    expect_likelihoods(result, -718.3148, -728.5402, 20.45084);
    expect_parameters(result.fit, {{{0.009088585, 5e-5}, {0.00939477, 5e-5}},
                                   {{0.3439289, 0.0006}, {0.1383468, 0.0003}},
                                   {{-0.009305694, 5e-5}, {0.006590701, 5e-5}}});
    // The sum over the two groups. Each group has its own, smaller sets at risk, so the sum lies
    // far above the pooled -718.3 for that reason alone, and the comparison carries no test.
    EXPECT_NEAR(compare_strata(result).value().by_groups, -612.8416, 0.01);
    EXPECT_FALSE(compare_strata(result).value().test);
    // Cases that lack one of the three predictors are left out, as casewise deletion is the
    // default of fit_lung.
    EXPECT_EQ(result.sample.valid(), 224);
}

TEST(Reference, ExponentialFromDates) {
    const auto result = std::get<RegressionResult>(
        srg_estimate({.model = RegressionModel::exponential}, {.read_sample = read_cgd}));
    expect_shown(
        result,
        {.parameters = {1.0131898857579, 0.0307275536292, -0.2543786962042, 6.0262091051347},
         .standard_errors = {0.3261637364517, 0.0178400409599, 0.3331851659134, 0.4866204002529},
         .log_likelihood = -325.682025484,
         .null_log_likelihood = -332.327462103});
    // Chi-square is 2 * (332.327462 - 325.682025) = 13.29, on 3 degrees of freedom for the three
    // slopes.
    EXPECT_NEAR(test_against_null_model(result).value().p, 0.00404799454041, 5e-9);
    // The mean time in days, which also checks the conversion of the dates.
    EXPECT_NEAR(result.sample.time.mean, 241.0625, 5e-7);
    // Index 2 is the last slope and 3 the constant, so the order of the matrix is checked with the
    // figure.
    expect_figure(result.fit.covariance(2, 3), to_places(-0.129546623546));
}

TEST(Reference, Lognormal) {
    const auto result = std::get<RegressionResult>(
        srg_estimate({.model = RegressionModel::lognormal}, {.read_sample = read_motors}));
    // The slope of INVTEMP, the constant and sigma, on the scale of the log time.
    expect_shown(result, {.parameters = {9.9290497903, -13.8642266725, 0.5968095352},
                          .standard_errors = {1.0056856691, 2.1805544648, 0.1090213861},
                          .log_likelihood = -11.5228910673,
                          .null_log_likelihood = -30.8505413025});
}

// Heavy censoring, where EM settles far from the maximum: survival::gbsg, carData::Rossi and
// MASS::Melanoma (status 3, death from other causes, left out), as figures.R fits them.
TEST(Reference, NormalAndLognormalFitsReachTheMaximum) {
    const RegressionResult gbsg =
        fit_file({.file = "gbsg", .predictors = {"AGE", "SIZE", "NODES", "PGR"}},
                 {.model = RegressionModel::lognormal});
    expect_shown(gbsg, {.parameters = {0.006880595583, -0.006659570924, -0.052923286480,
                                       0.001771962019, 7.327784374104, 1.008704724},
                        .standard_errors = {0.0043937208900, 0.0032201641462, 0.0082202873119,
                                            0.0003547231787, 0.2578836284411, 0.04480163871},
                        .log_likelihood = -359.1320846,
                        .null_log_likelihood = -406.5654867});

    // The same cases are fitted with both models. The lognormal figures are on the scale of log
    // weeks and the normal ones in weeks, so the parameters and log-likelihoods are not comparable
    // with each other.
    const FileColumns rossi{
        .file = "rossi", .time = "WEEK", .status = "ARREST", .predictors = {"FIN", "AGE", "PRIO"}};
    expect_shown(
        fit_file(rossi, {.model = RegressionModel::lognormal}),
        {.parameters = {0.32258961547, 0.03793705343, -0.07554478043, 3.97853796088, 1.325163307},
         .standard_errors = {0.16675797355, 0.01537927710, 0.02655982655, 0.39326764257,
                             0.1015605618},
         .log_likelihood = -222.1420019,
         .null_log_likelihood = -232.6113918});
    expect_shown(
        fit_file(rossi, {.model = RegressionModel::normal}),
        {.parameters = {7.732544689, 1.105600518, -2.103065979, 49.049642534, 34.03870965},
         .standard_errors = {4.2603711788, 0.3962235425, 0.6789799245, 10.0937087797, 2.66731024},
         .log_likelihood = -595.9910763,
         .null_log_likelihood = -608.1308353});

    const RegressionResult melanoma =
        fit_file({.file = "melanoma", .censored = 2, .predictors = {"THICKNESS", "AGE"}},
                 {.model = RegressionModel::normal});
    expect_shown(melanoma,
                 {.parameters = {-252.50814021, -21.77033473, 5733.21974624, 2065.253357},
                  .standard_errors = {62.4374809269, 11.4422863148, 687.5068289523, 216.4771853},
                  .log_likelihood = -521.571727,
                  .null_log_likelihood = -533.564734});
    // The slope of PGR with the constant, index 4, and below with sigma, index 5. These entries
    // are not covered by the standard errors, which use only the diagonal.
    expect_figure(gbsg.fit.covariance(3, 4), to_places(-7.36223430159e-06));
    expect_figure(gbsg.fit.covariance(3, 5), to_places(1.69316508538e-06));
}

// survival::lung: survreg(Surv(TIME, STATUS == 2) ~ AGE + ECOG, dist = "gaussian") on all cases and
// on those of each SEX.
TEST(Reference, NormalByStrata) {
    // Three passes: SEX 1, SEX 2 and all cases. The figures below are those of the pooled pass.
    const auto result =
        fit_lung({.model = RegressionModel::normal, .strata = {1, 2}}, {"AGE", "ECOG"});
    expect_shown(result,
                 {.parameters = {-2.703510027, -91.987262979, 624.545843150, 237.314725731},
                  .standard_errors = {1.91321339805, 23.80050593844, 120.66273860475, 13.19958512},
                  .log_likelihood = -1018.68403030992,
                  .null_log_likelihood = -1028.04496275924});
    const StrataComparison comparison = compare_strata(result).value();
    expect_figure(comparison.by_groups, to_places(-1012.08745935892, 8));
    // Twice the gain of separate fits over the pooled one: 2 * (1018.68403 - 1012.08746) =
    // 13.19314.
    expect_figure(comparison.test.value().chi_square, to_places(13.1931419019966, 8));
    EXPECT_NEAR(comparison.test.value().p, 0.0103696293886243, 5e-9);
    // The second group adds four parameters: two slopes, a constant and a sigma.
    EXPECT_EQ(comparison.test.value().df, 4);
}

// Cases without T5 are left out, as R leaves them.
TEST(Reference, ExponentialReachesTheDigitsShown) {
    const RegressionResult result = fit_file({.file = "stanford2", .predictors = {"AGE", "T5"}},
                                             {.model = RegressionModel::exponential});
    EXPECT_EQ(result.sample.valid(), 157);
    expect_shown(result, {.parameters = {-0.03925805984, -0.29741616899, 9.05376149242},
                          .standard_errors = {0.01194955446, 0.19047295946, 0.57336162919},
                          .log_likelihood = -816.5372314,
                          .null_log_likelihood = -823.8174223});
}

TEST(Reference, ResumedFitsReachTheSameFigures) {
    // Three iterations are too few for these data, so the first run must end at its limit.
    EstimationPlan plan{.model = RegressionModel::lognormal, .options = {.max_iterations = 3}};
    EstimationHooks hooks{.read_sample = read_motors};
    EXPECT_EQ(status_of(srg_estimate(plan, hooks)), RegressionStatus::iteration_limit);

    int resumptions = 0;
    // Resumes at most 99 times. The bound keeps a fit that does not converge from running on
    // without end.
    hooks.should_resume = [&] { return ++resumptions < 100; };
    const auto outcome = srg_estimate(plan, hooks);
    ASSERT_EQ(status_of(outcome), std::nullopt);
    // The same figures as in the Lognormal test, which had no such short limit: stopping and
    // resuming must not show in the result.
    expect_shown(std::get<RegressionResult>(outcome),
                 {.parameters = {9.9290497903, -13.8642266725, 0.5968095352},
                  .standard_errors = {1.0056856691, 2.1805544648, 0.1090213861},
                  .log_likelihood = -11.5228910673,
                  .null_log_likelihood = -30.8505413025});
}

TEST(Reference, CoxHalvesItsWayBackFromPoorStartValues) {
    // One start value for each predictor, in their order. SEX starts at 2 and ECOG at -1.5, while
    // their estimates are -0.57 and 0.51, so both start on the wrong side of zero. The figures are
    // those of CoxWithMeansSubstituted, to fewer digits.
    const auto result = fit_lung({.start_values = {0, 2, -1.5, 0}},
                                 {"AGE", "SEX", "ECOG", "WTLOSS"}, MissingData::mean_substitution);
    expect_likelihoods(result, -733.9988, -750.122, 32.2465);
}

// survival::kidney with the disease as a number 1 to 4: coxph(..., init = rep(0.5, 3)) reaches
// the estimates it reaches from 0, though the first full step puts x'b out of range.
TEST(Reference, CoxHalvesStepsThatOverflow) {
    const FileColumns kidney{.file = "kidney", .predictors = {"AGE", "SEX", "DISEASE"}};
    const auto result = fit_file(kidney, {.start_values = {0.5, 0.5, 0.5}});
    const auto rows = parameter_estimates(result.fit);
    // Each row holds the estimate and its standard error, in the order of the predictors.
    const double estimates[][2] = {{0.009569584191, 0.01078700062},
                                   {-1.026197370089, 0.33664985560},
                                   {-0.202598439995, 0.15473729779}};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        expect_figure(rows[k].beta, to_places(estimates[k][0]));
        expect_figure(rows[k].standard_error.value(), to_places(estimates[k][1]));
    }
    expect_figure(result.fit.log_likelihood, to_places(-183.7951453, 8));
}

// survival::pbc without the transplanted cases (STATUS 1), the curves at the means and at AGE 50,
// BILI 20, ALBUMIN 3, PROTIME 11, EDEMA 1; 391 cases in the fit, 4191 is the last death.
TEST(Reference, CoxCurvesAtTheMeansAndFarFromThem) {
    // STATUS 2 is a death and 0 is censored, so the cases with 1 match neither code and are left
    // out.
    const auto result =
        fit_cox("pbc", "STATUS", 2, 0, {"AGE", "BILI", "ALBUMIN", "PROTIME", "EDEMA"});
    // The curves below depend on the cases used, so the test stops here if their number differs.
    ASSERT_EQ(result.sample.valid(), 391);
    expect_likelihoods(result, -769.9915565, -859.4325696, 178.8820263);
    expect_parameters(result.fit, {{{0.03517766, 5e-5}, {0.008103714, 5e-6}},
                                   {{0.11947722, 5e-5}, {0.01320483, 5e-6}},
                                   {{-1.00579657, 0.0005}, {0.2057784, 5e-5}},
                                   {{0.18164384, 0.0002}, {0.05773943, 5e-5}},
                                   {{0.85628380, 0.0005}, {0.2848489, 5e-5}}});
    expect_curve(result, means_of(result),
                 {{400, 0.9582579331},
                  {1000, 0.8701906405},
                  {2000, 0.7154344448},
                  {3000, 0.5487751518},
                  {4191, 0.2770623668}},
                 1e-4);
    // The values of z follow the order of the predictors in the fit. The tolerance is looser than
    // at the means because the high risk at this z magnifies small errors in the coefficients.
    expect_curve(
        result, std::vector{50.0, 20.0, 3.0, 11.0, 1.0},
        {{41, 0.94962347485}, {597, 0.20586747329}, {1000, 0.02492074155}, {4191, 1.579694144e-15}},
        1e-3);
}

// survival::lung, AGE, SEX and ECOG, cases with all three; 883 is the last death.
TEST(Reference, CoxCurveToTheLastDeath) {
    // Here 2 stands for a death and 1 for a censored case. The point at 883 takes in the whole
    // cumulative hazard, so an error at any death would show.
    const auto result = fit_cox("lung", "STATUS", 2, 1, {"AGE", "SEX", "ECOG"});
    expect_curve(result, means_of(result), {{883, 0.05091617819}}, 1e-4);
}

// Simulated by years.R: a calendar year near 2000 beside a dose.
TEST(Reference, CoxWithAPredictorFarFromZero) {
    // The years lie near 2000, so x'b is large before any centring while the differences between
    // cases are small.
    const auto result = fit_cox("years", "DIED", 1, 0, {"YEAR", "DOSE"});
    expect_likelihoods(result, -495.2393463, -627.8533567, 265.2280208);
    expect_parameters(result.fit, {{{0.11139397319, 5e-6}, {0.008403356032, 5e-6}},
                                   {{0.09018805245, 5e-5}, {0.034039209214, 5e-6}}});
    expect_curve(result, means_of(result),
                 {{100, 0.7348619499}, {500, 0.3038679173}, {1000, 0.0722986322}}, 1e-4);

    // survfit(fit, newdata = data.frame(YEAR = year, DOSE = 0)): the baseline, far from the cases.
    expect_curve(result, std::vector{0.0, 0.0}, {{10, 1}, {500, 1}}, 1e-15);
    // A century before the cases the risk is tiny and the survival close to 1, so the tolerance
    // has to be far tighter than the distance from 1 to test anything.
    expect_curve(result, std::vector{1900.0, 0.0},
                 {{10, 0.999998163091}, {100, 0.999980499525}, {500, 0.999924603560}}, 1e-10);
    // From 1900 to 2060 the risk grows by e^(160 * 0.1114), about 5.5e7. The hazard at time 10
    // goes from 1.84e-6 to about 101, hence 1.3e-44. At time 100 it passes 1000, and the survival
    // is 0 in a double.
    expect_curve(result, std::vector{2060.0, 0.0}, {{10, 1.3024587227e-44}, {100, 0}}, 1e-4);
    // A tolerance of 0: both points must be exactly 0, not some small remainder or a value that is
    // not a number.
    expect_curve(result, std::vector{2700.0, 0.0}, {{10, 0}, {1000, 0}}, 0);
}

// survival::rotterdam, first 1000 rows, 31 deaths, where EM alone creeps. survreg needs 7 and 6
// iterations.
TEST(Reference, HeavilyCensoredFitsFinishWithinTheDefaultLimit) {
    const FileColumns first{.file = "rotterdam",
                            .time = "DTIME",
                            .status = "DEATH",
                            .predictors = {"YEAR", "AGE", "NODES", "PGR"},
                            .rows = 1000};
    // Holds the number of the last iteration reported. The second fit overwrites it, so it is
    // checked after each one.
    int iterations = 0;
    const auto estimate = [&](RegressionModel model) {
        return fit_file(first, {.model = model},
                        [&](const Iteration& row) { return (iterations = row.number) > 0; });
    };
    expect_shown(estimate(RegressionModel::lognormal),
                 {.parameters = {0.0491841122910, -0.0875003788551, -0.0500581189226,
                                 -0.000277564274401, -82.1417705869, 0.967125627721},
                  .standard_errors = {0.0411776139586, 0.0164834527553, 0.0300414934993,
                                      0.0002559908199, 81.2477606221918, 0.138023087956},
                  .log_likelihood = -69.8961486852,
                  .null_log_likelihood = -113.9532987395});
    // Well below 50, the default maximum that the options screen restores. A fit that crept
    // towards the maximum by small steps would fail here even if its figures were right.
    EXPECT_LE(iterations, 30);
    expect_shown(estimate(RegressionModel::normal),
                 {.parameters = {17.0240490205, -183.309332919, -55.2563430149, -0.659958582752,
                                 -14817.8501432, 1931.83015316},
                  .standard_errors = {82.1505578881, 32.6148723211, 64.9324614133, 0.503978807246,
                                      161993.794820, 277.249936784},
                  .log_likelihood = -305.784532011,
                  .null_log_likelihood = -352.247187031});
    EXPECT_LE(iterations, 30);
}

// survival::rotterdam, first 1500 rows: coxph(init =) reaches the same estimates from each start,
// though from the common start .01 |x'b| is 51 and the first full steps overshoot far.
TEST(Reference, CoxFiguresAreThoseOfTheEstimatesWhereverItStarts) {
    const FileColumns rotterdam{.file = "rotterdam",
                                .time = "DTIME",
                                .status = "DEATH",
                                .predictors = {"YEAR", "AGE", "NODES", "PGR", "ER"}};
    // Five values for each start, in the order of the predictors; the last start is all zeros.
    const std::vector<double> starts[] = {
        {1, -1, .5, 0, 0}, {.01, .01, .01, .01, .01}, {0, 0, 0, .01, -.01}, {0, 0, 0, 0, 0}};
    // The whole symmetric matrix is written out, so both halves are checked. The roots of the
    // diagonal are the standard errors below: the first is sqrt(1.08235596e-03) = 0.0328992.
    const double covariance[5][5] = {{1.08235596210e-03, 8.79245722642e-06, -9.19298570731e-06,
                                      -4.15092682094e-08, -6.89298554789e-07},
                                     {8.79245722642e-06, 6.00930022491e-05, -4.72187523671e-06,
                                      1.95304881283e-07, -6.07151504908e-07},
                                     {-9.19298570731e-06, -4.72187523671e-06, 3.13284384670e-04,
                                      4.45043997052e-07, -5.29802752516e-08},
                                     {-4.15092682094e-08, 1.95304881283e-07, 4.45043997052e-07,
                                      6.35591943361e-08, -2.47034649180e-08},
                                     {-6.89298554789e-07, -6.07151504908e-07, -5.29802752516e-08,
                                      -2.47034649180e-08, 6.52670806883e-08}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start[0]);
        const RegressionResult result = fit_file(rotterdam, {.start_values = start});
        // The figures must belong to the final estimates. A covariance or log-likelihood kept from
        // the step before would differ with the start and miss these digits.
        expect_shown(result,
                     {.parameters = {-0.103451181920745, 0.031059970766284, 0.119659104522015,
                                     0.000135110094856, 0.000391500777942},
                      .standard_errors = {0.032899178745141, 0.007751967637260, 0.017699841374149,
                                          0.000252109488786, 0.000255474227053},
                      .log_likelihood = -868.132435457,
                      .null_log_likelihood = -901.676969056});
        for (int j = 0; j < 5; ++j) {
            for (int k = 0; k < 5; ++k) {
                SCOPED_TRACE(testing::Message() << j << ' ' << k);
                expect_figure(result.fit.covariance(j, k), to_places(covariance[j][k]));
            }
        }
    }
}

}  // namespace

}  // namespace zem::regression
