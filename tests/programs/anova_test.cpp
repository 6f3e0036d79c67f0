/*
 * Plays keystrokes into zem_man and compares the figures in its listing with reference values for
 * factorial, covariance, multivariate, nested and repeated-measures designs. A test first writes
 * DATA.ZEM, then runs the program on it, and then picks table rows out of the captured listing by
 * title and label. Each run replaces the previous result, so checks have to come before the next
 * run. Rows are compared cell by cell, with a wildcard for cells that are not checked, so a
 * missing or extra column fails too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/csv_table.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

// The expected figures are those of R 4.2.2: car::Anova with type III sums of squares, and lm.

namespace zem::test {
namespace {

using testing::_;
using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string PRINT = "pa<esc>";
// The asterisk stands for all codes of one factor and takes a second Enter, where a typed list
// such as 1-3 takes one. Designs repeat it once per factor.
const std::string ALL_CODES = "*<enter><enter>";

/// To the digits that a cell shows.
auto about(double expected) {
    // The relative part rules for large figures and the absolute part for small ones: 20.96831 may
    // be off by about 2.1e-4, and a p-level of .007492 by about 1.1e-6.
    return DoubleNear(expected, 1e-5 * std::abs(expected) + 1e-6);
}

class AnovaProgram : public testing::Test {
protected:
    /// Takes the design to the results menu, plays the keys there and leaves the program.
    void run(const std::string& design_keys, const std::string& keys,
             ReportStyle style = ReportStyle::long_form, int weight_variable = 0) {
        result = run_program({.program = "zem_man",
                              .data_file = "DATA.ZEM",
                              .keys = design_keys + "<enter>" + keys + "<esc><esc>",
                              .weight_variable = weight_variable,
                              .report_style = style});
        EXPECT_EQ(result.exit_code, 211);
        // A fatal failure returns from this method alone; the calling test goes on with whatever
        // listing there is.
        ASSERT_EQ(result.end_word, 16) << result.error_screen;
    }

    /// The figures of the row with that label, in the first table with that title.
    std::vector<double> row(const std::string& title, const std::string& label) const {
        // A missing title gives npos, which the next line cuts to the listing's length, so the
        // search runs over empty text and ends in the failure below.
        const std::size_t table = result.listing.find("│ " + title);
        std::istringstream lines(result.listing.substr(std::min(table, result.listing.size())));
        for (std::string line; std::getline(lines, line);) {
            // The blank after the label keeps effect 1 from matching the row of effect 12. Rows of
            // significant effects carry an asterisk in place of the blank after the border.
            for (const std::string& start : {"│ " + label + " ", "│*" + label + " "}) {
                if (line.starts_with(start)) return numbers_after(line, start);
            }
        }
        // An absent row is reported here, which sets it apart from a row that is present but has
        // no figures; tests expect the latter with an empty ElementsAre.
        ADD_FAILURE() << title << ", " << label << " not in\n" << result.listing;
        return {};
    }

    WorkFolder folder;
    ProgramRun result;
};

TEST_F(AnovaProgram, AListingWarnsOfEmptyCells) {
    const std::string design = "v1 2<enter>3<enter>o1 2<enter>1-3<enter>";
    // The design has 2 x 3 cells, and the one for A = 2 with B = 3 gets no case.
    const std::string five_cells =
        "A,B,Y\n1,1,3\n1,1,4\n1,2,6\n1,2,8\n1,3,5\n1,3,7\n2,1,5\n2,1,9\n2,2,4\n2,2,6\n";
    write_data_file("DATA.ZEM", five_cells);
    // Both routes must bring the warning into the listing: the printed summary of all effects, and
    // the table of effect 2 left without a print command.
    for (const std::string& keys : {"a " + PRINT, std::string("s2<enter><esc><esc>")}) {
        run(design, keys, ReportStyle::brief);
        EXPECT_THAT(result.listing, HasSubstr("because of empty cells")) << keys;
    }
    // Two cases in the sixth cell complete the design, and the same layout must now go without the
    // warning.
    write_data_file("DATA.ZEM", five_cells + "2,3,1\n2,3,2\n");
    run(design, "a" + PRINT, ReportStyle::brief);
    EXPECT_THAT(result.listing, Not(HasSubstr("empty cells")));
}

// A 4 x 4 Latin square in the cells of rows x columns x treatments, with blank cases to fill up the
// file. R: anova(lm(Y ~ R + C + T)) on tests/data/anova/effects_latin: the treatments' SS 119.2325
// on 3 df, and 3.82 on 6 df left. The help's route to the treatments' test on that residual, their
// SS from s over the error of the three main effects pooled, gives R's F(3, 6) = 62.42539.
TEST_F(AnovaProgram, ALatinSquareInItsFullDesign) {
    std::string csv =
        "R,C,T,Y\n"
        "1,1,1,12.1\n1,2,2,15.3\n1,3,3,10.2\n1,4,4,18.4\n2,1,2,14.8\n2,2,3,11.9\n"
        "2,3,4,19.6\n2,4,1,13\n3,1,3,9.7\n3,2,4,17.2\n3,3,1,14.1\n3,4,2,16.5\n"
        "4,1,4,16.9\n4,2,1,12.6\n4,3,2,15.8\n4,4,3,11.3\n";
    // The 16 observations and 48 blank cases make 64, as many as the 4 x 4 x 4 design has cells.
    for (int blank = 0; blank < 48; ++blank)
        csv += ",,,\n";
    write_data_file("DATA.ZEM", csv);
    const std::string design = "v1-3<enter>4<enter>o1-4<enter>1-4<enter>1-4<enter>";
    // Each blank marks an effect and each right arrow moves on by one, so this pools effects 1, 2
    // and 3.
    const std::string main_effects = "le <right> <right> <enter>";
    const std::string rest_of_total = "r <enter>r<enter>";
    run(design, "a  " + PRINT + "s3<enter> " + PRINT + "<esc>" + main_effects + rest_of_total +
                    " " + PRINT);
    // A mean square of 119.2325 / 3 = 39.74417. The zeros are the error's df and mean square: 16
    // cases in 16 filled cells leave nothing within cells.
    EXPECT_THAT(row("Summary of all Effects", "3 #"), ElementsAre(3, about(39.74417), 0, 0));
    // The three-way row is there but has no figures.
    EXPECT_THAT(row("Summary of all Effects", "123"), ElementsAre());
    EXPECT_THAT(row("ANALYSIS OF VARIANCE", "Effect"), ElementsAre(about(119.2325), 3, _));
    // Of the 15 df among 16 cases, the three main effects take 9 and leave 6.
    EXPECT_THAT(row("Pooled Effect/Error", "Error"), ElementsAre(about(3.82), 6, about(3.82 / 6)));
    const std::vector<double> treatments = row("ANALYSIS OF VARIANCE", "Effect");
    const std::vector<double> residual = row("Pooled Effect/Error", "Error");
    // The cells are read by index below, so a short row has to stop the test here.
    ASSERT_EQ(treatments.size(), 3U);
    ASSERT_EQ(residual.size(), 3U);
    // Mean square over mean square: 39.74417 / .6366667 = 62.425.
    EXPECT_NEAR(treatments[0] / treatments[1] / residual[2], 62.42539, 5e-4);
    EXPECT_THAT(result.listing, HasSubstr("Effects marked # compare their levels' means"));
    EXPECT_THAT(result.listing, HasSubstr("Levels are compared by their means over filled cells"));
    EXPECT_THAT(result.listing, Not(HasSubstr("TOO MANY EMPTY CELLS")));
}

TEST_F(AnovaProgram, UnbalancedFactorialWithItsListing) {
    write_data_set("DATA.ZEM", "anova/effects_moore");
    const std::string design = "v1 2<enter>3<enter>o" + ALL_CODES + ALL_CODES;
    run(design, "a" + PRINT + "s1<enter>" + PRINT + PRINT);

    // The 39 error df are the cases less the six cells. The cells marked with a wildcard are mean
    // squares.
    EXPECT_THAT(row("Summary", "1"),
                ElementsAre(2, _, 39, about(20.96831), about(0.858884), about(0.431491)));
    EXPECT_THAT(row("Summary", "12"), ElementsAre(2, _, 39, _, about(4.184623), about(0.022572)));
    EXPECT_THAT(row("ANALYSIS OF VARIANCE", "Effect"), ElementsAre(about(36.01871), 2, _, _, _));
    EXPECT_THAT(row("MEANS", "G_ 3:  3"), ElementsAre(about(10.76136)));
    // Effect 12 has p = .022572 and gets the asterisk; effect 1 has .431491 and stays plain. The
    // test line gives a bound, so .431491 is rounded up to .4315.
    EXPECT_THAT(result.listing,
                AllOf(HasSubstr("│*12 "), HasSubstr("│ 1 "), HasSubstr("significant at p≤.0500"),
                      HasSubstr("VARIABLE  LIST"), HasSubstr("Number of Levels:   3"),
                      HasSubstr("DESIGN: 2 - way ANOVA, fixed effects"),
                      HasSubstr("F(   2,    39)=     .86; p<.4315")));

    // The brief style keeps the table of effects but drops the variable list and the design's
    // description.
    run(design, "a" + PRINT, ReportStyle::brief);
    EXPECT_THAT(result.listing, AllOf(HasSubstr("Summary"), Not(HasSubstr("VARIABLE  LIST")),
                                      Not(HasSubstr("DESIGN:"))));
}

TEST_F(AnovaProgram, CovarianceAnalysisWithAdjustedMeansAndRegression) {
    write_data_set("DATA.ZEM", "anova/effects_anorexia");
    run("v1<enter>2<enter>c3<enter>o" + ALL_CODES,
        "oa<enter>s1<enter>" + PRINT + "<esc>" + PRINT + "ws" + PRINT + "b" + PRINT + "<esc>");

    // F = (766.2728 / 2) / (3311.263 / 68) = 7.868. The covariate costs the error one df beyond
    // those of the three groups.
    EXPECT_THAT(row("ANALYSIS OF VARIANCE", "Effect"),
                ElementsAre(about(766.2728), 2, _, about(7.868079), _));
    EXPECT_THAT(row("ANALYSIS OF VARIANCE", "Error"), ElementsAre(about(3311.263), 68, _));
    EXPECT_THAT(row("ADJUSTED MEANS", "G_ 1:  1"), ElementsAre(about(85.61079)));
    // With a single covariate this F is the square of the t in its regression row: 2.695463
    // squared is 7.2655.
    EXPECT_THAT(row("Within Cells Regression", "Effect"), ElementsAre(_, 1, _, about(7.265523), _));
    EXPECT_THAT(numbers_after(result.listing, "R-Square:"), ElementsAre(about(0.096531)));
    EXPECT_THAT(row("Regression Results", "PRE"),
                ElementsAre(about(0.434461), about(0.161182), _, about(2.695463), _));
}

// R: lm(cbind(POST1, POST2, POST3) ~ TREAT + PRE1 + PRE2) with linearHypothesis, Anova and predict.
TEST_F(AnovaProgram, SeveralVariablesOnSeveralCovariates) {
    write_data_set("DATA.ZEM", "anova/effects_obrien");
    run("v1<enter>8-10<enter>c3 4<enter>o" + ALL_CODES,
        "osra<enter>s1<enter>s" + PRINT + "b<end><enter>" + PRINT + "<esc>" + PRINT + PRINT +
            "<esc>" + PRINT + "<esc>" + PRINT);

    // The first df is 6 for three dependent variables times two covariates. The rows Rao R and V
    // turn different statistics into an F, hence their different second df.
    EXPECT_THAT(row("Within Cells", "Rao R"), ElementsAre(about(4.279297), 6, 18, about(0.007492)));
    EXPECT_THAT(row("Within Cells", "V"), ElementsAre(about(4.133753), 6, 20, about(0.007351)));
    // The coefficient over its standard error gives the t in the fourth cell: 2.271819 / .458298 =
    // 4.957.
    EXPECT_THAT(row("Regression Results, Dependent Variable: POST3", "PRE2"),
                ElementsAre(about(2.271819), about(0.458298), about(2.228318), about(4.957073),
                            about(0.000431)));
    // An SSCP row has one cell per dependent variable, here three, so a row checks a variable's
    // products with all of them.
    EXPECT_THAT(row("SSCP: Hypothesis; Adjusted", "POST2"),
                ElementsAre(about(23.99859), about(27.6417), about(22.51279)));
    EXPECT_THAT(row("SSCP: Error; Adjusted", "POST3"),
                ElementsAre(about(12.26595), about(11.56033), about(13.00335)));
    EXPECT_THAT(row("MULTIVARIATE", "Rao R"), ElementsAre(about(2.42232), 6, 18, about(0.068012)));
    EXPECT_THAT(row("ADJUSTED MEANS", "G_ 2:  2"),
                ElementsAre(about(5.089996), about(5.803856), about(7.626008)));
}

TEST_F(AnovaProgram, MultivariateTests) {
    write_data_set("DATA.ZEM", "anova/effects_pottery");
    run("v1<enter>2-6<enter>o" + ALL_CODES, "a" + PRINT + "s1<enter>" + PRINT + PRINT + "<esc>");

    // Wilks' lambda comes first, then Rao's R with its two df: 15 is five variables times the 3 df
    // of four groups.
    EXPECT_THAT(row("Summary", "1"), ElementsAre(about(0.012301), about(13.08854), 15, 50, _));
    EXPECT_THAT(row("UNIV. TESTS FOR DEP.VARS.", "FE"), ElementsAre(_, _, about(89.88272), _));
    EXPECT_THAT(row("MULTIVARIATE", "Pillai-Bartlett Trace"), ElementsAre(about(1.553936)));
    // V is the F of the Pillai-Bartlett trace above. With s = 3 it is 1.553936 / (3 - 1.553936) *
    // 60 / 15 = 4.2984.
    EXPECT_THAT(row("MULTIVARIATE", "V"), ElementsAre(about(4.298389), 15, 60, _));
    EXPECT_THAT(result.listing, HasSubstr("Rao R (  15,    50)=   13.09; p<.0001"));
}

TEST_F(AnovaProgram, AFixedFactorIsTestedAgainstTheRandomOneNestedInIt) {
    write_data_set("DATA.ZEM", "anova/effects_coop");
    // Each of the 6 labs has 3 of the 18 batches. The closing `rfr` makes the first factor fixed
    // and the second random.
    run("v1 2<enter>3<enter>o1-6<enter>1-18<enter>nny1<enter>1<enter>3<enter>rfr",
        "a" + PRINT + "s1<enter>" + PRINT + "<esc>");

    // The error is the batches' mean square and not the one within cells: 3.265536 / .600408 =
    // 5.4389, on 6 * (3 - 1) = 12 df.
    EXPECT_THAT(row("Summary", "1"), ElementsAre(5, about(3.265536), 12, about(0.600408),
                                                 about(5.438859), about(0.007657)));
    // Batches in turn are tested within cells: .600408 / .096702 gives 6.209.
    EXPECT_THAT(row("Summary", "2"), ElementsAre(12, _, _, about(0.096702), about(6.208801), _));
    // Nesting leaves no interaction to separate, so its row is blank.
    EXPECT_THAT(row("Summary", "12"), ElementsAre());
    EXPECT_THAT(row("ANALYSIS OF VARIANCE", "Effect"), ElementsAre(_, 5, _, _, about(0.007657)));
    EXPECT_THAT(result.listing,
                AllOf(HasSubstr("ERROR: BATCH in LAB"), HasSubstr("NESTING: (BATCH in LAB)"),
                      HasSubstr("fixed & rand. effects")));
}

TEST_F(AnovaProgram, RepeatedMeasuresWithTheirCorrections) {
    write_data_set("DATA.ZEM", "anova/effects_obrien");
    // The 15 variables are the 3 phases times the 5 hours, which become factors 3 and 4 after the
    // two grouping factors.
    run("v1 2<enter>3-17<enter>o" + ALL_CODES + ALL_CODES +
            "w2<enter>1PHASE<enter>3<enter>2HOUR<enter>5<enter><enter>",
        "a" + PRINT + "ogm<enter>s4<enter>" + PRINT + PRINT + PRINT + PRINT + "<esc>" + PRINT +
            "<esc>");

    // Error df grow with the effect's repeated part: 10 between subjects, times 2 for phase here,
    // and times 2 * 4 = 8 in the row of effect 34.
    EXPECT_THAT(row("Summary", "13"), ElementsAre(4, _, 20, _, about(4.850984), _));
    EXPECT_THAT(row("Summary", "34"), ElementsAre(8, _, 80, _, about(1.179904), _));
    // Five hours give 4 contrasts, and the test has 4 * 5 / 2 - 1 = 9 df.
    EXPECT_THAT(row("Mauchly", "Sphericity Test"),
                ElementsAre(about(0.066066), about(22.8689), 9, _));
    EXPECT_THAT(row("Greenhouse", "Huynh-Feldt Epsilon"), ElementsAre(about(0.559280)));
    EXPECT_THAT(row("UNIVARIATE TEST", "Effect"), ElementsAre(_, 4, _, about(16.68567), _));
    // Epsilon scales the error df: .460281 * 40 = 18.411.
    EXPECT_THAT(row("UNIVARIATE TEST WITH", "Greenhs. Geisser"),
                ElementsAre(about(0.460281), _, about(18.41126), _));
    EXPECT_THAT(row("MULTIVARIATE", "Rao R"), ElementsAre(about(24.3152), 4, 7, _));
}

// Sitka spruces, the log sizes of four days of 1988 (A) and of 1989 (B) as two measures. R, for
// each year by itself: car::Anova(lm(Y ~ treat), idata, idesign = ~occ, type = 3), its
// pval.adjustments and the W of its sphericity.tests.
TEST_F(AnovaProgram, EachMeasureOfADoublyMultivariateTestHasItsCorrections) {
    write_data_set("DATA.ZEM", "anova/effects_sitka");
    const std::string tables = "s12<enter>" + PRINT + PRINT + PRINT + PRINT + PRINT + PRINT +
                               PRINT + PRINT + PRINT + "<esc>" + PRINT + "<esc>";
    // Eight variables over four occasions leave two measures, Var.1 and Var.2. The option keys
    // `ogm` ask for the epsilon corrections and the sphericity test.
    run("v1<enter>2-9<enter>o" + ALL_CODES + "w1<enter>1OCC<enter>4<enter><enter>",
        "ogm<enter>" + tables);
    EXPECT_THAT(row("UNIV. TESTS", "Var.1"), ElementsAre(_, _, about(2.660805), about(0.048897)));
    EXPECT_THAT(row("Mauchly", "Sphericity Test"), ElementsAre(about(0.267873), _, 5, _));
    EXPECT_THAT(row("UNIVARIATE TEST WITH", "Greenhs. Geisser"),
                ElementsAre(about(0.549019), _, _, about(0.084114)));
    EXPECT_THAT(row("UNIVARIATE TEST WITH", "Huynh Feldt"),
                ElementsAre(about(0.559458), _, _, about(0.083084)));
    const std::size_t second = result.listing.find("TREAT x OCC; Var.2");
    // Erasing up to npos would empty the listing, so a missing second table stops the test here.
    ASSERT_NE(second, std::string::npos);
    // The row lookup takes the first table with a title. With all text ahead of Var.2 cut off,
    // that is the second measure's table.
    result.listing.erase(0, second);
    EXPECT_THAT(row("UNIVARIATE TEST WITH", "Greenhs. Geisser"),
                ElementsAre(about(0.535095), _, _, about(0.300921)));
    EXPECT_THAT(row("UNIVARIATE TEST WITH", "Huynh Feldt"),
                ElementsAre(about(0.544743), _, _, about(0.301563)));

    // Without the two options the measures' tests stand alone.
    run("v1<enter>2-9<enter>o" + ALL_CODES + "w1<enter>1OCC<enter>4<enter><enter>",
        "s12<enter>" + PRINT + PRINT + "<esc>" + PRINT + "<esc>");
    EXPECT_THAT(result.listing, Not(HasSubstr("Epsilon")));
    EXPECT_THAT(result.listing, HasSubstr("MULTIVARIATE TESTS"));
}

// car::Anova(lm(Y ~ 1), idata, idesign = ~phase * hour): the adjusted tests keep their fractional
// df, 4 epsilon and 60 epsilon. Their p-levels are 1.578E-6 and 3.161E-7, where whole df gave the
// latter as 8.70E-7.
TEST_F(AnovaProgram, AnEpsilonAdjustedTestKeepsItsFractionalDf) {
    write_data_set("DATA.ZEM", "anova/effects_obrien");
    // No grouping variable is given, so PHASE is effect 1 and HOUR effect 2.
    run("v<enter>3-17<enter>w2<enter>1PHASE<enter>3<enter>2HOUR<enter>5<enter><enter>",
        "ogm<enter>s2<enter>" + PRINT + PRINT + PRINT + PRINT + "<esc>" + PRINT + "<esc>");

    // Both df are scaled by epsilon: .4984173 * 4 = 1.99367 and .4984173 * 60 = 29.90504.
    EXPECT_THAT(row("UNIVARIATE TEST WITH", "Greenhs. Geisser"),
                ElementsAre(about(0.4984173213), about(1.993669285), about(29.90503928),
                            DoubleNear(1.578257866e-06, 5e-7)));
    // The p-level has a much tighter bound than `about` would give. Its absolute part of 1e-6
    // would let 8.70E-7, the value from whole df, pass for 3.161E-7.
    EXPECT_THAT(row("UNIVARIATE TEST WITH", "Huynh Feldt"),
                ElementsAre(about(0.5746953007), about(2.298781203), about(34.48171804),
                            DoubleNear(3.161101742e-07, 5e-11)));
}

TEST_F(AnovaProgram, ADoublePrecisionFileShiftedByABillionKeepsItsF) {
    // Means 2 and 6 with a variance of 1 in each group of three: F = 24.
    write_data_file("DATA.ZEM",
                    "G,Y\n1,1000000001\n1,1000000002\n1,1000000003\n"
                    "2,1000000005\n2,1000000006\n2,1000000007\n",
                    ValueSize::double_precision);
    // Around the grand mean of 4 the effect has 3 * 4 + 3 * 4 = 24 on 1 df, and the error 2 + 2 =
    // 4 on 4 df. Squares near 1e18 exceed the 53 bits of a double, so sums of raw squares would
    // lose these small differences. Single precision could not even hold the data, as its steps
    // are 64 at this size.
    run("v1<enter>2<enter>o1 2<enter>", "a" + PRINT);
    EXPECT_THAT(row("Summary", "1"), ElementsAre(1, 24, 4, 1, 24, _));
}

// Weights of 0.07 * 100 and 2 - 2^-52, as another program computes them, are copies of 7 and 2
// cases, as in a 4-byte file. R: d <- chickwts; i <- seq_len(nrow(d)); w <- ifelse(i %% 3 == 0,
// 0.07 * 100, ifelse(i %% 3 == 1, 2 - 2^-52, 1)); anova(lm(weight ~ feed, d[rep(i, round(w)), ]))
// gives F(5, 227) = 50.01665731.
TEST_F(AnovaProgram, AWeightNearAWholeNumberCountsThatManyCopies) {
    const std::string csv = CsvTable("anova/comparisons_chickwts")
                                .csv_with_weights(std::array<std::string_view, 2>{"FEED", "WEIGHT"},
                                                  NEAR_WHOLE_WEIGHTS);
    for (const ValueSize size : {ValueSize::double_precision, ValueSize::single_precision}) {
        write_data_file("DATA.ZEM", csv, size);
        run("v1<enter>2<enter>o1-6<enter>", "a" + PRINT, ReportStyle::brief, 3);
        // Rounded weights make 23 * 7 + 24 * 2 + 24 = 233 copies of the 71 cases, less 6 groups.
        // Cutting off the fraction would turn the weights just below 2 into 1 and change the error
        // df.
        EXPECT_THAT(row("Summary", "1"), ElementsAre(5, _, 227, _, about(50.01665731), _));
    }
}

TEST_F(AnovaProgram, ThePlotFileOfARowsMeansStaysOnDisk) {
    constexpr int BY_PLOT_FILE = 1;
    write_data_set("DATA.ZEM", "anova/effects_moore");
    // Calls run_program directly because the fixture's own method has no parameter for the spawn
    // mode.
    result =
        run_program({.program = "zem_man",
                     .data_file = "DATA.ZEM",
                     .keys = "v1<enter>3<enter>o1-3<enter><enter>a<f10><f10><esc><esc><esc><esc>",
                     .spawn_mode = BY_PLOT_FILE});
    EXPECT_EQ(result.end_word, 16) << result.error_screen;
    // A single matcher also demands that exactly one graph was drawn.
    EXPECT_THAT(result.graphs, ElementsAre(HasSubstr("G_ 3:  3")));
    EXPECT_TRUE(std::filesystem::exists("LASTPLOT.ZGX"));
}

}  // namespace
}  // namespace zem::test
