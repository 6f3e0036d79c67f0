#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/csv_table.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

/// Prints the whole of the sheet that the key opens, and closes it.
std::string print(const std::string& key) {
    return key + "pa<esc>";
}

class SurvivalProgram : public testing::Test {
protected:
    /// Takes a data set to the results of an analysis.
    void choose(const std::string& data_set, const std::string& set_up_keys) {
        write_data_set("DATA.ZEM", "survival/" + data_set);
        set_up_keys_ = set_up_keys;
    }

    /// The same for data in 8-byte values, given as CSV text.
    void choose_data(std::string_view csv, const std::string& set_up_keys,
                     ValueSize size = ValueSize::double_precision) {
        write_data_file("DATA.ZEM", csv, size);
        set_up_keys_ = set_up_keys;
    }

    /// Runs the program afresh with those keys at the menu of results, and leaves it.
    void run(const std::string& keys, ReportStyle style = ReportStyle::long_form) {
        result = run_program({.program = "zem_sur",
                              .data_file = "DATA.ZEM",
                              .keys = set_up_keys_ + keys + "<esc><esc><esc>",
                              .weight_variable = weight_variable,
                              .report_style = style});
        EXPECT_EQ(result.exit_code, 211);
        EXPECT_EQ(result.end_word, 19) << result.error_screen;
    }

    /// The figures behind the label on all its lines: a wide table is printed in blocks.
    std::vector<double> row(const std::string& label) const {
        std::vector<double> figures;
        std::istringstream lines(result.listing);
        for (std::string line; std::getline(lines, line);) {
            const std::vector<double> found = numbers_after(line, label);
            figures.insert(figures.end(), found.begin(), found.end());
        }
        return figures;
    }

    int weight_variable = 0;
    ProgramRun result;

private:
    WorkFolder folder_;
    std::string set_up_keys_;
};

// Places in a row of the life table.
constexpr int CUMULATIVE = 9;
constexpr int DENSITY = 10;
constexpr int HAZARD = 11;
constexpr int CUMULATIVE_ERROR = 12;
constexpr int DENSITY_ERROR = 13;
constexpr int HAZARD_ERROR = 14;
constexpr int MEDIAN = 15;
constexpr int MEDIAN_ERROR = 16;

// KMsurv::lifetab, and stats::lm on the hazards of the intervals
TEST_F(SurvivalProgram, LifeTableOfRawData) {
    choose("lung", "lv1<enter>e2<enter>2<enter>1<enter>s100<enter><enter>");
    run(print("l"));
    EXPECT_THAT(row("uncensored:"), ElementsAre(165, 72.37));
    EXPECT_NEAR(row("Log-Likelihood for data:").at(0), -392.70614, 0.02);
    EXPECT_NEAR(row("Intno. 4").at(CUMULATIVE), 0.52948278, 1e-5);
    EXPECT_NEAR(row("Intno. 4").at(CUMULATIVE_ERROR), 0.034508873, 2e-6);
    EXPECT_NEAR(row("Intno. 4").at(DENSITY), 0.0015215022, 1e-6);
    EXPECT_NEAR(row("Intno. 4").at(HAZARD), 0.0033557047, 1e-6);
    EXPECT_NEAR(row("Intno. 1").at(MEDIAN), 319.37741, 0.005);
    EXPECT_NEAR(row("Intno. 1").at(MEDIAN_ERROR), 21.787465, 0.002);

    run(print("p"));
    const std::vector<double> exponential = row("Weight 2");
    ASSERT_EQ(exponential.size(), 7);
    EXPECT_NEAR(exponential[0], 0.0021422332, 1e-6);
    EXPECT_NEAR(exponential[4], 20.643377, 0.01);
    EXPECT_EQ(exponential[5], 9);
    EXPECT_NEAR(exponential[6], 0.014331541, 2e-4);

    run("m" + print("p"));
    EXPECT_NEAR(row("Weight 3").at(6), -395.59343, 0.01);

    run("mmm" + print("p") + "123");
    EXPECT_NEAR(row("Weight 2").at(3), 1.3609493, 1e-4);
    EXPECT_NEAR(row("Weight 2").at(5), 0.090798556, 2e-5);
    EXPECT_THAT(result.graphs,
                ElementsAre(HasSubstr("Hazard Rates"),
                            AllOf(HasSubstr("Survivorship Function"), HasSubstr("Model: Weibull")),
                            HasSubstr("Probability Density")));
}

// KMsurv::lifetab, and stats::lm on the hazards of the intervals
TEST_F(SurvivalProgram, LifeTableOfATable) {
    choose("weaning", "liv1-3<enter>n927<enter><enter>");
    run(print("l"));
    EXPECT_THAT(result.listing, HasSubstr("           No. of individuals dying; variable: DYING"));
    EXPECT_THAT(row("entering first interval:"), ElementsAre(927));
    EXPECT_THAT(row("valid observations:"), ElementsAre(927));
    EXPECT_NEAR(row("Intno. 5").at(CUMULATIVE), 0.62764716, 1e-5);
    EXPECT_NEAR(row("Intno. 5").at(DENSITY_ERROR), 0.0027313326, 1e-6);
    EXPECT_NEAR(row("Intno. 5").at(HAZARD_ERROR), 0.0051182502, 1e-6);

    run("mmm" + print("s"));
    EXPECT_NEAR(row("Intno. 6").at(4), 0.52486209, 2e-5);
}

// survival::survfit, and stats::approx between consecutive deaths
TEST_F(SurvivalProgram, ProductLimit) {
    choose("tongue", "kv1<enter>e2<enter>1<enter>0<enter><enter>");
    run(print("p") + print("s") + "123");
    EXPECT_THAT(row("uncensored:"), ElementsAre(53, 66.25));
    EXPECT_THAT(row("  62.0000 "), ElementsAre(0.570370, 0.055701));
    EXPECT_NEAR(row("(upper quartile)").at(0), 23.857143, 0.02);
    EXPECT_NEAR(row("(median)").at(0), 72.346939, 0.02);
    EXPECT_NEAR(row("(lower quartile)").at(0), 157.64239, 0.02);
    EXPECT_THAT(result.graphs, ElementsAre(HasSubstr("Survivorship Function"),
                                           HasSubstr("Log Survival vs. Proportion"),
                                           HasSubstr("Log Survival vs. Log Prop.")));

    run(print("s"), ReportStyle::brief);
    EXPECT_THAT(result.listing,
                AllOf(HasSubstr("(median)"), Not(HasSubstr("censoring indicator"))));
}

// Weights of 0.07 * 100 and 2 - 2^-52, as another program computes them, are 7 and 2 copies, as in
// a 4-byte file. R: d <- ovarian; i <- seq_len(nrow(d)); w <- ifelse(i %% 3 == 0, 0.07 * 100,
// ifelse(i %% 3 == 1, 2 - 2^-52, 1)); survfit(Surv(futime, fustat) ~ 1, d[rep(i, round(w)), ])
// has 83 cases, 29 deaths and S(156) = .879518 with a standard error of .035731.
TEST_F(SurvivalProgram, ProductLimitOfWeightsNearWholeNumbers) {
    const std::string csv = CsvTable("survival/ovarian")
                                .csv_with_weights(std::array<std::string_view, 2>{"TIME", "STATUS"},
                                                  NEAR_WHOLE_WEIGHTS);
    choose_data(csv, "kv1<enter>e2<enter>1<enter>0<enter><enter>");
    weight_variable = 3;
    run(print("p"));
    EXPECT_THAT(row("valid observations:"), ElementsAre(83, 26));
    EXPECT_THAT(row("uncensored:"), ElementsAre(29, 34.94));
    // A row for each copy; the last at a time holds the estimate after it.
    const std::vector<double> at_156 = row("│  156.000 │");
    ASSERT_EQ(at_156.size(), 14U);
    EXPECT_THAT(std::vector(at_156.end() - 2, at_156.end()), ElementsAre(0.879518, 0.035731));
}

/// A value `units` units of the last place of its size above (or below, for negative units) a
/// whole number, with the digits that the file then holds exactly.
std::string last_bits_off(int whole, int units, ValueSize size) {
    std::ostringstream text;
    text.precision(17);
    if (size == ValueSize::single_precision) {
        auto value = static_cast<float>(whole);
        for (int i = 0; i < std::abs(units); ++i) {
            value = std::nextafter(value, units > 0 ? INFINITY : -INFINITY);
        }
        text << static_cast<double>(value);
    } else {
        double value = whole;
        for (int i = 0; i < std::abs(units); ++i) {
            value = std::nextafter(value, units > 0 ? INFINITY : -INFINITY);
        }
        text << value;
    }
    return text.str();
}

// Weights 1 to 4 and half of the arrest codes a few units of the last place off, in either size of
// file, count as the whole numbers. R: d <- carData::Rossi[1:200, ]; i <- seq_len(nrow(d));
// r <- d[rep(i, 1 + (i - 1) %% 4), ]; summary(survfit(Surv(week, arrest) ~ 1, r), times = c(10,
// 52)) has 500 cases and 101 arrests, S(10) = .954 (SE .009368) and S(52) = .798 (SE .017955).
TEST_F(SurvivalProgram, ProductLimitOfValuesALastBitOffInEitherSize) {
    const CsvTable rossi("survival_regression/rossi");
    for (const ValueSize size : {ValueSize::single_precision, ValueSize::double_precision}) {
        SCOPED_TRACE(size == ValueSize::single_precision ? "4 bytes" : "8 bytes");
        std::string csv = "WEEK,ARREST,W\n";
        for (std::size_t row = 0; row < 200; ++row) {
            const int arrest = static_cast<int>(*rossi.at(row, "ARREST"));
            const int weight = 1 + static_cast<int>(row % 4);
            const int units = row % 2 == 0 ? weight : -weight;
            csv += std::to_string(static_cast<int>(*rossi.at(row, "WEEK"))) + ',' +
                   (arrest == 1 && row % 2 == 0
                        ? last_bits_off(1, -1 - static_cast<int>(row % 3), size)
                        : std::to_string(arrest)) +
                   ',' + last_bits_off(weight, units, size) + '\n';
        }
        choose_data(csv, "kv1<enter>e2<enter>1<enter>0<enter><enter>", size);
        weight_variable = 3;
        run(print("p"));
        EXPECT_THAT(row("valid observations:"), ElementsAre(500, 200));
        EXPECT_THAT(row("uncensored:"), ElementsAre(101, 20.2));
        const std::vector<double> at_10 = row("│ 10.00000 │");
        ASSERT_GE(at_10.size(), 2U);
        EXPECT_THAT(std::vector(at_10.end() - 2, at_10.end()), ElementsAre(0.954, 0.009368));
        const std::vector<double> at_52 = row("│ 52.00000 │");
        ASSERT_GE(at_52.size(), 2U);
        EXPECT_THAT(std::vector(at_52.end() - 2, at_52.end()), ElementsAre(0.798, 0.017955));
    }
}

/// The texts of the second column of every row of cells in a printed table.
std::vector<std::string> second_cells(const std::string& listing) {
    std::vector<std::string> texts;
    std::istringstream lines(listing);
    const std::regex row(R"(^│ +\d+\+? +│ +(\S+) +│)");
    std::smatch cells;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, cells, row)) texts.push_back(cells[1]);
    }
    return texts;
}

// Times of a few hundred days in units of 1E9 days: each keeps four significant digits.
TEST_F(SurvivalProgram, ProductLimitTimesInATinyUnitStayApart) {
    const CsvTable ovarian("survival/ovarian");
    std::vector<double> times;
    std::ostringstream csv;
    csv << "TIME,STATUS\n";
    for (std::size_t row = 0; row < ovarian.rows(); ++row) {
        times.push_back(*ovarian.at(row, "TIME") * 1e-9);
        csv << times.back() << ',' << *ovarian.at(row, "STATUS") << '\n';
    }
    choose_data(csv.str(), "kv1<enter>e2<enter>1<enter>0<enter><enter>");
    run(print("p"));
    std::ranges::sort(times);
    const std::vector<std::string> texts = second_cells(result.listing);
    ASSERT_EQ(texts.size(), times.size()) << result.listing;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double unit = std::pow(10.0, std::floor(std::log10(times[i])) - 3);
        EXPECT_NEAR(std::stod(texts[i]), times[i], unit / 2 * (1 + 1e-9)) << texts[i];
    }
    EXPECT_EQ(std::set(texts.begin(), texts.end()).size(), texts.size());
}

// survival::survdiff, and the scores of each test with their permutation variance
TEST_F(SurvivalProgram, TwoSamplesFromDates) {
    choose("cgd", "tv1-6<enter>e7<enter>1<enter>0<enter>g8<enter>0<enter>1<enter><enter>");
    run(print("e"));
    EXPECT_THAT(result.listing, AllOf(HasSubstr("EYEAR     (year;  at termination or censoring)"),
                                      HasSubstr("   1  (Group 2)")));
    EXPECT_THAT(row("Uncensored:"), ElementsAre(30, 46.15, 14, 22.22));
    EXPECT_EQ(row("WW =").at(0), -971);
    EXPECT_NEAR(row("Test statistic =").at(0), -2.9975943, 1e-4);
    EXPECT_NEAR(row("Test statistic =").at(1), 0.0013605984, 1e-5);

    run(print("f") + print("c"));
    EXPECT_NEAR(row("T1 =").at(0), 456.6, 0.02);
    EXPECT_NEAR(row("T2 =").at(0), 1225.5714, 0.02);
    EXPECT_THAT(result.listing, HasSubstr("F(    28,    60) = 2.684125  p =   .00069"));
    EXPECT_NEAR(row("I =").at(0), 10.449128, 2e-4);
    EXPECT_NEAR(row("U =").at(0), -11.076958, 2e-4);
    EXPECT_NEAR(row("Test statistic =").at(0), -3.4267347, 1e-4);

    run(print("l"));
    EXPECT_NEAR(row("Test statistic =").at(0), 3.3555128, 1e-4);

    run(print("p") + print("2"));
    EXPECT_NEAR(row("Test statistic =").at(0), 3.3271277, 1e-4);
    EXPECT_THAT(result.listing, HasSubstr("Group 1: Code 0       Group 2: Code 1"));
    EXPECT_THAT(result.graphs, ElementsAre(HasSubstr("Cumulative Percent Surviving")));
}

// (N - 1) R^2 of stats::lm of the Gehan scores on the groups; KMsurv::lifetab
TEST_F(SurvivalProgram, SeveralGroups) {
    choose("bmt", "mv1<enter>e2<enter>1<enter>0<enter>g3<enter>1-3<enter><enter>");
    run(print("s") + "1");
    EXPECT_THAT(row("Chi-square ="), ElementsAre(15.49212, 2, 0.00043));
    EXPECT_THAT(result.listing,
                AllOf(HasSubstr(" -131 "), HasSubstr(" 1556 "), HasSubstr(" -1425 ")));
    EXPECT_THAT(result.graphs, ElementsAre(HasSubstr("Histogram of Sum Scores")));

    // The histogram of the second group, nothing for the rule, and that of all groups.
    run("dpa<down>g<enter><down><down>g<enter><down>g<enter><esc>");
    EXPECT_THAT(row("│ Total   "), ElementsAre(467, 782.029, 741.9282, 83, 54, 137));
    EXPECT_THAT(result.graphs,
                ElementsAre(HasSubstr("Group: 2"),
                            AllOf(HasSubstr("Frequency Distribution"), Not(HasSubstr("Group:")))));

    run(print("3") + "n");
    EXPECT_NEAR(row("880.6667").at(4), 0.34759582, 1e-5);
}

// Mean 44 and standard deviation 28.28 (stats::sd): the lower marker at -12.6 lies below 0.
TEST_F(SurvivalProgram, AHistogramShowsBothMarkersAndTheCurveBelowZero) {
    choose_data(
        "TIME,STATUS,GROUP\n1,1,1\n18,1,2\n24,0,1\n35,1,2\n44,1,1\n48,0,2\n60,1,1\n"
        "79,1,2\n87,1,1\n",
        "mv1<enter>e2<enter>1<enter>0<enter>g3<enter>1-2<enter><enter>");
    run("dpa<down><down><down>g<enter><esc>" + std::string("1"));
    ASSERT_EQ(result.graphs.size(), 2U);
    const std::string& histogram = result.graphs.front();
    EXPECT_THAT(histogram, HasSubstr("Frequency Distribution of Survival Times"));

    // The axis from the places of its end labels, and the vertical dashed lines on it.
    const auto label_x = [&](const std::string& label) {
        const std::regex text("<text x=\"([-0-9.]+)\"[^>]*>" + label + "</text>");
        std::smatch match;
        EXPECT_TRUE(std::regex_search(histogram, match, text)) << label;
        return match.empty() ? 0.0 : std::stod(match[1]);
    };
    const double left = label_x("-20");
    const double units = (label_x("120") - left) / 140;
    std::vector<double> markers;
    const std::regex dashed("stroke-dasharray=\"[^\"]*\" points=\"([-0-9.]+) [-0-9.]+ ([-0-9.]+) ");
    for (auto match = std::sregex_iterator(histogram.begin(), histogram.end(), dashed);
         match != std::sregex_iterator(); ++match) {
        if ((*match)[1] == (*match)[2])
            markers.push_back(-20 + (std::stod((*match)[1]) - left) / units);
    }
    EXPECT_THAT(markers, ElementsAre(DoubleNear(44 - 2 * 28.28427, 0.3),
                                     DoubleNear(44 + 2 * 28.28427, 0.3)));
    EXPECT_THAT(result.graphs.back(), AllOf(HasSubstr(">Group 1<"), HasSubstr(">Group 2<")));
}

// Weighted least squares by base::solve on the hazards of the intervals, and the delta method
TEST_F(SurvivalProgram, ModelPagesOfWeightedCases) {
    weight_variable = 4;
    choose("weighted", "lv1<enter>e2<enter>3<enter>7<enter>n8<enter><enter>");
    run("mmm" + print("p"));
    EXPECT_THAT(row("valid observations:"), ElementsAre(107, 66));
    EXPECT_THAT(row("Weight 1"),
                ElementsAre(DoubleNear(1.985268e-4, 1e-10), DoubleNear(1.539129e-7, 1e-10),
                            DoubleNear(3.923173e-4, 1e-10), 1.275782, 0.09316608, 0.3052312,
                            DoubleNear(-1.194437e-4, 1e-10), -152.7257, 10.77825, 5,
                            DoubleNear(0.05595829, 5e-5)));

    // Density and hazard are estimates at the midpoint of the interval from 251.429 to 503.857.
    run("mmm" + print("d"));
    EXPECT_THAT(row("Intno. 2"), Pointwise(DoubleNear(1e-8), {377.143, 1.154243e-3, 8.854634e-4,
                                                              1.049266e-3, 9.485257e-4}));
    EXPECT_THAT(result.listing, HasSubstr("Mid-Pnt"));
    run(print("h"));
    EXPECT_THAT(row("Intno. 2"), Pointwise(DoubleNear(1e-8), {377.143, 1.767677e-3, 2.00535e-3,
                                                              1.14478e-3, 1.428486e-3}));
}

// base::table of base::cut on the repeated cases, and survival::survdiff
TEST_F(SurvivalProgram, TheFirstCodeGivenIsGroupOne) {
    weight_variable = 4;
    choose("weighted", "tv1<enter>e2<enter>3<enter>7<enter>g3<enter>30<enter>5<enter><enter>");
    run(print("c") + print("1"));
    EXPECT_NEAR(row("Test statistic =").at(0), -2.659481, 1e-5);
    EXPECT_THAT(row("231.1111"),
                Pointwise(DoubleNear(1e-6), {14.0, 44.0, 0.0, 3.0, 6.0, 12.0, 1 - 6 / 14.0,
                                             1 - 12 / 42.5, 1 - 4 / 19.5, 1 - 7 / 52.0}));
}

}  // namespace
}  // namespace zem::test
