#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include "tests/support/csv_table.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::regression {
namespace {

using testing::DoubleNear;
using testing::HasSubstr;
using testing::SizeIs;

/// From the options screen: estimate, acknowledge, and print the table of parameters.
const std::string ESTIMATE = "<enter> ppa<esc>";

class RegressionProgram : public testing::Test {
protected:
    /// The keys lead from the menu to the results, which are then left for good. The values are
    /// those of R to the last digit, so that its figures hold to the last digit shown.
    void run(std::string_view data_set, const std::string& keys) {
        test::write_data_set("DATA.ZEM", data_set, ValueSize::double_precision);
        run_on_file(keys);
    }

    /// The same on a DATA.ZEM that the test has written.
    void run_on_file(const std::string& keys) {
        result = test::run_program(
            {.program = "zem_su2", .data_file = "DATA.ZEM", .keys = keys + "<esc><esc><esc>"});
        EXPECT_EQ(result.error_screen, "");
        EXPECT_EQ(result.end_word, 20);
    }

    /// The figures behind the first label that follows the heading begin with these.
    void expect(std::string_view heading, std::string_view label,
                std::vector<testing::Matcher<double>> expected) const {
        const std::size_t start = result.listing.find(heading);
        ASSERT_NE(start, std::string::npos) << heading;
        std::vector<double> figures = test::numbers_after(result.listing.substr(start), label);
        figures.resize(std::min(figures.size(), expected.size()));
        EXPECT_THAT(figures, testing::ElementsAreArray(expected)) << label;
    }

    void expect_likelihoods(double final, double null, double chi_square, double df) const {
        expect("Regression Results", "of final solution:", {DoubleNear(final, 0.005)});
        expect("Regression Results", "beta's=0):", {DoubleNear(null, 0.005)});
        expect("Regression Results", "- final solution):", {DoubleNear(chi_square, 0.01), df});
    }

    void expect_graphs(const std::vector<std::string>& titles) const {
        ASSERT_THAT(result.graphs, SizeIs(titles.size()));
        for (std::size_t i = 0; i < titles.size(); ++i) {
            EXPECT_THAT(result.graphs[i], HasSubstr(titles[i]));
        }
    }

    test::WorkFolder folder;
    test::ProgramRun result;
};

// R's survival::coxph with Breslow ties, on survival::lung with each missing predictor at its mean.
TEST_F(RegressionProgram, CoxWithMeansSubstituted) {
    run("survival_regression/lung",
        "rv1<enter>3-5 7<enter>e2<enter>2<enter>1<enter><enter>d" + ESTIMATE +
            "m<down><down><down>g<enter>pa<esc>v<right>g<esc>123<enter>");
    expect_likelihoods(-733.9988, -750.122, 32.2465, 4);
    // To half a unit of the last digit shown.
    expect("Parameter Estimates", "SEX",
           {DoubleNear(-0.57430956008830, 5e-7), DoubleNear(0.16790428075020, 5e-7),
            DoubleNear(-3.42045811770, 5e-6)});
    expect("Parameter Estimates", "ECOG",
           {DoubleNear(0.50993595064215, 5e-7), DoubleNear(0.11935342162177, 5e-7),
            DoubleNear(4.27248707002, 5e-6), DoubleNear(1.665184537530, 5e-7)});
    expect("Means and Standard", "WTLOSS",
           {DoubleNear(9.831776, 0.005), DoubleNear(12.72826, 0.005), -24, 68});
    EXPECT_THAT(result.listing,
                HasSubstr(" Overall,     15 missing data values were substituted by means"));
    expect_graphs({"Frequency Distribution: WTLOSS", "AGE vs. SEX", "Baseline Survival Curve",
                   "for Mean Values", "for User-Defined"});
}

TEST_F(RegressionProgram, StratifiedCox) {
    run("survival_regression/lung",
        "rv1<enter>3 5 6<enter>e2<enter>2<enter>1<enter>ad4<enter>1 2<enter><enter>" + ESTIMATE +
            "spa<esc>");
    expect_likelihoods(-718.3148, -728.5402, 20.45084, 3);
    expect("Regression Results", "valid observations:", {224});
    expect("Parameter Estimates", "KARNO",
           {DoubleNear(-0.009305694, 5e-5), DoubleNear(0.006590701, 5e-5)});
    // The two sums of log-likelihoods, but no test of their difference.
    expect("Comparison of Stratified", "-612.842", {DoubleNear(-718.3148, 5e-4)});
    const std::string comparison = result.listing.substr(result.listing.find("Comparison of"));
    EXPECT_THAT(comparison, HasSubstr("No test: strata and pooled fit differ in risk sets"));
    EXPECT_THAT(comparison, testing::Not(HasSubstr("Chi-Sqr.")));
}

// R's survival::survreg, here and below; log-likelihoods without their constant terms.
TEST_F(RegressionProgram, ExponentialFromDates) {
    run("survival_regression/cgd", "rmv1-6<enter>8-10<enter>e7<enter>1<enter>0<enter><enter>" +
                                       ESTIMATE + "mpa<esc>vpa<esc>123");
    expect_likelihoods(-325.682, -332.3275, 13.29087, 3);
    expect("Regression Results", " p=", {DoubleNear(0.004047995, 2e-5)});
    expect("Parameter Estimates", "TREAT",
           {DoubleNear(1.0131898857579, 5e-7), DoubleNear(0.3261637364517, 5e-7)});
    expect("Parameter Estimates", "Constant",
           {DoubleNear(6.0262091051347, 5e-7), DoubleNear(0.4866204002529, 5e-7)});
    expect("Means and Standard", "No.days", {DoubleNear(241.0625, 0.005)});
    EXPECT_THAT(result.listing, HasSubstr("-.1295"));  // the covariance of INHERIT and the constant
    expect_graphs({"Standard Exponential", "Predicted vs. Residual", "Residuals vs. log(t)"});
}

TEST_F(RegressionProgram, Lognormal) {
    run("survival_regression/motors",
        "rmmv1<enter>3<enter>e2<enter>1<enter>0<enter><enter>" + ESTIMATE + "123");
    expect_likelihoods(-11.52289, -30.85054, 38.6553, 1);
    // To half a unit of the last digit shown: the estimates share four decimals.
    expect("Parameter Estimates", "INVTEMP",
           {DoubleNear(9.9290497903, 5e-5), DoubleNear(1.0056856691, 5e-7)});
    expect("Parameter Estimates", "Constant",
           {DoubleNear(-13.8642266725, 5e-5), DoubleNear(2.1805544648, 5e-7)});
    expect("Parameter Estimates", "Sigma",
           {DoubleNear(0.5968095352, 5e-5), DoubleNear(0.1090213861, 5e-7)});
    expect("Regression Results", "of final solution:", {DoubleNear(-11.5228910673, 5e-7)});
    expect("Regression Results", "- final solution):", {DoubleNear(38.65530047, 5e-7)});
    expect_graphs({"Observed vs. Predicted", "Times vs. Residuals", "Normal Probability Plot"});
}

TEST_F(RegressionProgram, StratifiedNormal) {
    run("survival_regression/lung",
        "rmmmv1<enter>3 5<enter>e2<enter>2<enter>1<enter>ad4<enter>1 2<enter><enter>" + ESTIMATE +
            "spa<esc>");
    expect_likelihoods(-1018.684, -1028.045, 18.72186, 2);
    // Each column shares the decimals of its largest entry.
    expect("Parameter Estimates", "ECOG",
           {DoubleNear(-91.987262979, 5e-4), DoubleNear(23.80050593844, 5e-4)});
    expect("Parameter Estimates", "Sigma",
           {DoubleNear(237.314725731, 5e-4), DoubleNear(13.19958512, 5e-4)});
    expect("Comparison of Stratified", "-1012.09",
           {DoubleNear(-1018.684, 0.005), DoubleNear(13.19314, 0.01), 4,
            DoubleNear(0.01036963, 1e-4)});
}

// carData::Rossi with its weeks as dates from 1999 on, years of two digits: the cases that end in
// 2000 have no valid time and are left out, whatever the handling of missing values.
TEST_F(RegressionProgram, DatesThatGiveNoTimeAreLeftOutAndCounted) {
    run("survival_regression/rossi_dates",
        "rv1-6<enter>8-10<enter>e7<enter>1<enter>0<enter><enter>d" + ESTIMATE);
    expect("Regression Results", "valid observations:", {51});
    EXPECT_THAT(
        result.listing,
        HasSubstr(" NOTE:    381 cases with invalid (e.g., zero) survival times were ignored"));
    EXPECT_THAT(result.listing,
                HasSubstr(" Overall,      0 missing data values were substituted by means"));
    expect("Parameter Estimates", "FIN",
           {DoubleNear(0.18597887151, 5e-7), DoubleNear(0.29726100732, 5e-7)});
    expect_likelihoods(-151.5168527, -153.5834062, 4.133107155, 3);
}

// survival::rotterdam, first 1500 rows: coxph(..., init = rep(.01, 5)), as rotterdam.R fits it.
// The first full steps put x'b far out of range.
TEST_F(RegressionProgram, CoxFromStartValuesFarOut) {
    run("survival_regression/rotterdam",
        "rv1<enter>3-7<enter>e2<enter>1<enter>0<enter><enter>sny.01<enter><enter>" + ESTIMATE +
            "vpa<esc>");
    expect_likelihoods(-868.1324355, -901.6769691, 67.0890672, 5);
    expect("Parameter Estimates", "ER",
           {DoubleNear(0.000391500777942, 5e-8), DoubleNear(0.000255474227053, 5e-8),
            DoubleNear(1.53244725489, 5e-6), DoubleNear(1.000391577424, 5e-7)});
    expect("Parameter Variance", "│ YEAR ",
           {DoubleNear(1.08235596210e-03, 5e-10), DoubleNear(8.79245722642e-06, 5e-10),
            DoubleNear(-9.19298570731e-06, 5e-10), DoubleNear(-4.15092682094e-08, 5e-12)});
    expect("Parameter Variance", "│ ER ",
           {DoubleNear(-6.89298554789e-07, 5e-11), DoubleNear(-6.07151504908e-07, 5e-11),
            DoubleNear(-5.29802752516e-08, 5e-12), DoubleNear(-2.47034649180e-08, 5e-12)});
}

// Its first 1000 rows, with 3% deaths: survreg(..., dist = "lognormal") in 7 iterations, and no
// more are asked for here.
TEST_F(RegressionProgram, HeavilyCensoredLognormalAtTheDefaults) {
    std::ifstream file(test::csv_path("survival_regression/rotterdam"));
    std::string csv;
    std::string line;
    for (int row = 0; row <= 1000 && std::getline(file, line); ++row) {
        csv += line + '\n';
    }
    test::write_data_file("DATA.ZEM", csv, ValueSize::double_precision);
    run_on_file("rmmv1<enter>3-6<enter>e2<enter>1<enter>0<enter><enter>" + ESTIMATE);
    expect_likelihoods(-69.8961486852, -113.9532987395, 88.1143001086, 4);
    // To half a unit of the last digit shown: the estimates share the decimals of the constant.
    expect("Parameter Estimates", "NODES",
           {DoubleNear(-0.0500581189226, 5e-6), DoubleNear(0.0300414934993, 5e-6),
            DoubleNear(-1.66629927782, 5e-6)});
    expect("Parameter Estimates", "Sigma",
           {DoubleNear(0.967125627721, 5e-5), DoubleNear(0.138023087956, 5e-6)});
}

TEST_F(RegressionProgram, OffersTheLifeTable) {
    run("survival_regression/lung", "fv1<enter>e2<enter>2<enter>1<enter><enter>lpa<esc>2");
    EXPECT_THAT(result.listing, HasSubstr("Variable with survival times: TIME"));
    expect("Life Table", "uncensored:", {165});
    EXPECT_THAT(result.listing, HasSubstr("Intno.12"));
    EXPECT_THAT(result.graphs, SizeIs(1));
}

}  // namespace
}  // namespace zem::regression
