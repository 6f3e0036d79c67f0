// The comparisons, descriptives and plots of zem_man, from its first menu to the listing. The
// figures are those of R 4.2.2, by the functions named.

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/data_fixtures.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using ::testing::HasSubstr;

/// A data set with the keys that lead to its results menu.
struct Study {
    std::string data;
    std::string keys;
};

const Study CHICKS{"comparisons_chickwts", "v1<enter>2<enter>o1-6<enter><enter>"};
const Study WARP_BREAKS{"comparisons_warpbreaks",
                        "v1 2<enter>3<enter>o1 2<enter>1-3<enter><enter>"};
const Study GENOTYPE{"comparisons_genotype", "v1 2<enter>3<enter>o1-4<enter>1-4<enter><enter>"};
const Study PRESTIGE{"comparisons_prestige", "v1<enter>2-4<enter>o1-3<enter><enter>"};
const Study WEIGHT_LOSS{
    "comparisons_weightloss",
    "v1<enter>2-4<enter>o1-3<enter>w1<enter> MONTH<enter>3<enter><enter><enter>"};
const Study TOOTH_GROWTH{"comparisons_toothgrowth",
                         "v1 2<enter>3<enter>o1 2<enter>1-3<enter><enter>"};
const Study ANOREXIA{"effects_anorexia", "v1<enter>2<enter>c3<enter>o1-3<enter><enter>"};

constexpr int MODULE_NUMBER = 16;
const std::string PRINT = "pa<esc>";

/// One set of contrasts, and Esc for the table that shows it.
std::string contrasts(const std::vector<std::vector<int>>& rows) {
    std::string keys = std::to_string(rows.size()) + "<enter>";
    for (const std::vector<int>& row : rows) {
        for (const int coefficient : row) {
            keys += std::to_string(coefficient) + "<enter>";
        }
    }
    return keys + "<esc>";
}

class AnovaComparisons : public ::testing::Test {
protected:
    /// The keys start and end in the results menu.
    void run(const Study& study, const std::string& keys) {
        write_data_set("DATA.ZEM", "anova/" + study.data);
        run_ = run_program({.program = "zem_man",
                            .data_file = "DATA.ZEM",
                            .keys = study.keys + keys + "<esc><esc>"});
        EXPECT_EQ(run_.error_screen, "");
        EXPECT_EQ(run_.end_word, MODULE_NUMBER);
    }

    /// The numbers of a row in the first table with that title.
    std::vector<double> row(std::string_view title, std::string_view label) const {
        const std::string_view listing = run_.listing;
        const std::size_t table = listing.find(title);
        if (table == std::string_view::npos) ADD_FAILURE() << title << " is not in\n" << listing;
        return numbers_after(listing.substr(std::min(table, listing.size())), label);
    }

    /// The p-level in the row of mean {i} and in its n-th column that is not blank. A wide table is
    /// printed in blocks of columns, each under the title.
    double p(const std::string& title, int i, int n) const {
        const std::string& listing = run_.listing;
        std::vector<double> levels;
        for (auto at = listing.find(title); at != std::string::npos;
             at = listing.find(title, at + 1)) {
            const std::size_t rows = listing.find("├", listing.find("{", at));
            const auto block = numbers_after(listing.substr(rows), "{" + std::to_string(i) + "}");
            levels.insert(levels.end(), block.begin(), block.end());
        }
        return levels.at(n - 1);
    }

    void expect_planned(double ss, double f, double p_level) const {
        const std::vector<double> effect = row("Planned Comparison", "│ Effect");
        ASSERT_EQ(effect.size(), 5u);
        EXPECT_NEAR(effect[0], ss, 1e-3);
        EXPECT_NEAR(effect[3], f, 1e-4);
        EXPECT_NEAR(effect[4], p_level, 1e-5);
    }

    WorkFolder folder_;
    ProgramRun run_;
};

// car::linearHypothesis on the cell-means model.
TEST_F(AnovaComparisons, PlannedComparisonsSeparatelyAndTogether) {
    run(GENOTYPE, "ps" + contrasts({{1, 1, 1, 1}}) + contrasts({{1, -3, 1, 1}}) + "<esc>" + PRINT);
    expect_planned(404.5765, 7.458956, .008982452);
    EXPECT_NEAR(row("Planned Comparison", "│ Error").at(2), 54.24037, 1e-4);

    run(GENOTYPE,
        "ps" + contrasts({{1, -1, 0, 0}}) + contrasts({{1, -1, 0, 0}, {1, 0, 0, -1}}) + PRINT);
    expect_planned(390.9505, 3.603871, .03533835);

    run(GENOTYPE, "pt" + contrasts({{2, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}) + PRINT);
    expect_planned(507, 9.347282, .003750988);
}

TEST_F(AnovaComparisons, PlannedComparisonWithRepeatedMeasures) {
    run(WEIGHT_LOSS, "p" + contrasts({{2, -1, -1}}) + contrasts({{1, 0, -1}}) + "<esc>" + PRINT);
    expect_planned(4.899194, 5.076602, .03147023);
}

// pf, ptukey and qtukey in the textbook formulas.
TEST_F(AnovaComparisons, AllSixPostHocTests) {
    const std::string with_ranges = PRINT + PRINT + "<esc>";
    run(CHICKS, "h1<enter><esc>l" + PRINT + "s" + PRINT + "t" + PRINT + "u" + PRINT + "n" +
                    with_ranges + "d" + with_ranges + "<esc>");
    EXPECT_NEAR(p("LSD TEST", 4, 3), .01347894, 1e-5);
    EXPECT_NEAR(p("LSD TEST", 6, 4), .02643548, 1e-5);
    EXPECT_NEAR(p("Sheffé", 3, 2), .2994229, 1e-5);
    EXPECT_NEAR(p("Sheffé", 4, 3), .2788785, 1e-5);
    EXPECT_NEAR(p("Tukey LSD", 4, 1), .3324584, 1e-5);
    EXPECT_NEAR(p("Tukey LSD", 3, 2), .1413329, 1e-5);
    EXPECT_NEAR(p("Unequal N", 5, 2), .01002987, 1e-5);
    EXPECT_NEAR(p("Unequal N", 4, 3), .1432525, 1e-5);
    // The means rank 2, 3, 5, 4, 1, 6.
    EXPECT_NEAR(p("Newman-Keuls test", 4, 2), .03549472, 1e-5);
    EXPECT_NEAR(p("Newman-Keuls test", 6, 4), .06709352, 1e-5);
    EXPECT_NEAR(p("Duncan test", 4, 2), .0179077, 1e-5);
    EXPECT_NEAR(p("Duncan test", 6, 4), .03412916, 1e-5);
    // Step r holds the range of r means: qtukey(.95, r, 65) and qtukey(.95^(r - 1), r, 65).
    EXPECT_NEAR(row("Newman-Keuls Test Critical", "Step 2").at(0), 45.26937, 1e-3);
    EXPECT_NEAR(row("Newman-Keuls Test Critical", "Step 3").at(0), 54.36822, 1e-3);
    EXPECT_NEAR(row("Newman-Keuls Test Critical", "Step 6").at(0), 66.56047, 1e-3);
    EXPECT_NEAR(row("Duncan Test Critical", "Step 3").at(0), 47.62563, 1e-3);
}

// aov(LEN ~ factor(SUPP) * factor(DOSE)): SUPP has p = .000231, which the test line bounds by
// .0003. Duncan's ranges of 4 to 6 means are qtukey(.95^(r - 1), r, 54) * sqrt(MSE / 10), where the
// protection level is below .90.
TEST_F(AnovaComparisons, DuncansRangesOfManyMeansAndABoundThatHolds) {
    run(TOOTH_GROWTH, "s1<enter>" + PRINT + "<esc>h12<enter><esc>d" + PRINT + PRINT + "<esc><esc>");
    EXPECT_THAT(run_.listing, HasSubstr("F(   1,    54)=   15.57; p<.0003"));

    const std::string_view listing = run_.listing;
    std::istringstream lines{std::string(listing.substr(listing.find("Duncan Test Critical")))};
    std::vector<double> ranges;
    for (std::string line; std::getline(lines, line) && !line.starts_with("└");) {
        if (line.starts_with("│ Step")) ranges.push_back(numbers_after(line, "Step").at(1));
    }
    ASSERT_EQ(ranges.size(), 5u);
    EXPECT_NEAR(ranges[2], 3.536010003, 1e-3);
    EXPECT_NEAR(ranges[3], 3.616741572, 1e-3);
    EXPECT_NEAR(ranges[4], 3.678816919, 1e-3);
}

TEST_F(AnovaComparisons, PostHocTestsInAFactorialDesign) {
    const std::string tests = "<enter><esc>l" + PRINT + "s" + PRINT + "t" + PRINT + "<esc>";
    run(WARP_BREAKS, "h12" + tests);
    EXPECT_NEAR(p("LSD TEST", 4, 1), .002676803, 1e-5);
    EXPECT_NEAR(p("LSD TEST", 6, 5), .05839237, 1e-5);
    EXPECT_NEAR(p("Sheffé", 2, 1), .01476382, 1e-5);
    EXPECT_NEAR(p("Sheffé", 4, 1), .094648, 1e-5);
    EXPECT_NEAR(p("Tukey LSD", 5, 1), .03981724, 1e-5);
    EXPECT_NEAR(p("Tukey LSD", 6, 5), .3918767, 1e-5);
    run(WARP_BREAKS, "h2" + tests);
    EXPECT_NEAR(p("Tukey LSD", 2, 1), .0228554, 1e-5);
    EXPECT_NEAR(p("Sheffé", 3, 2), .4386373, 1e-5);
}

TEST_F(AnovaComparisons, PostHocTestsCountTheObservationsBehindAMean) {
    const std::string tests = "l" + PRINT + "s" + PRINT + "t" + PRINT + "<esc>";
    run(WEIGHT_LOSS, "h1<enter><esc>" + tests);
    EXPECT_NEAR(p("LSD TEST", 2, 1), .2704882, 1e-5);
    EXPECT_NEAR(p("LSD TEST", 3, 2), .05134531, 1e-5);
    EXPECT_NEAR(p("Sheffé", 3, 2), .1452901, 1e-5);
    EXPECT_NEAR(p("Tukey LSD", 3, 2), .1225824, 1e-5);
    // Two groups in the first month differ in their cases: R, the pooled variance of
    // lm(WL1 ~ group) on 31 df, in pt and in ptukey(|t| sqrt(2), 9, 31).
    run(WEIGHT_LOSS, "h12<enter><esc><esc>" + tests);
    EXPECT_NEAR(p("LSD TEST", 4, 1), .2055843, 1e-5);
    EXPECT_NEAR(p("Tukey LSD", 4, 1), .9259536, 1e-5);
}

// anova of nested lm fits.
TEST_F(AnovaComparisons, PooledEffectAndParallelism) {
    run(WARP_BREAKS, "le<right> <right> <enter><enter>" + PRINT);
    EXPECT_NEAR(row("SS-Within", "│ Effect").at(0), 3037.037, 1e-3);
    EXPECT_NEAR(row("SS-Within", "│ Effect").at(3), 6.343558, 1e-4);
    run(ANOREXIA, "dr1<enter>" + PRINT + "<esc>");
    EXPECT_NEAR(row("PARALLELISM", "│ Effect").at(3), 5.411231, 1e-4);
}

// bartlett.test and car::leveneTest(center = mean); F-max, C and Box M by the textbook formulas.
TEST_F(AnovaComparisons, TestsOfHomogeneity) {
    using ::testing::DoubleNear;
    using ::testing::Pointwise;
    run(PRESTIGE, "dhu" + PRINT + "hl" + PRINT + "hb" + PRINT + "hs" + PRINT + "<esc>");
    EXPECT_THAT(row("HOMOGENEITY", "PRESTIGE"),
                Pointwise(DoubleNear(1e-4), {1.334467, .377274, .7101304, 2., .7011277}));
    EXPECT_NEAR(row("HOMOGENEITY", "WOMEN").at(2), 1.67003, 1e-4);
    EXPECT_NEAR(row("Levene", "EDUC").at(2), 3.232676, 1e-4);
    EXPECT_NEAR(row("Levene", "EDUC").at(3), .04383058, 1e-5);
    EXPECT_THAT(row("Box M Test", "Result"),
                Pointwise(DoubleNear(2e-4), {15.54094, 14.77055, 12., .2542251}));
    EXPECT_NEAR(row("Sen & Puri", "Result").at(0), 28.1292, 1e-3);
}

// manova and MASS::lda.
TEST_F(AnovaComparisons, DiscriminantFunctions) {
    run(PRESTIGE, "od<enter>s1<enter><esc><esc>" + PRINT + PRINT + "<esc><esc>");
    EXPECT_NEAR(numbers_after(run_.listing, "LATENT ROOT 1").at(0), 4.68914, 1e-4);
    EXPECT_NEAR(numbers_after(run_.listing, "LATENT ROOT 2").at(0), .3534789, 1e-5);
    EXPECT_NEAR(row("LATENT ROOT 1", "EDUC").at(0), .7173289, 1e-4);
    EXPECT_NEAR(row("LATENT ROOT 1", "WOMEN").at(1), .1968657, 1e-4);
}

// lm and car::linearHypothesis on the cell-means model, with eigen for the discriminant function.
TEST_F(AnovaComparisons, CovariatesAdjustEveryComparison) {
    const Study adjusted{PRESTIGE.data, "v1<enter>2 4<enter>c3<enter>o1-3<enter><enter>"};
    run(adjusted, "od<enter>p" + contrasts({{1, 1, -2}}) + "<esc>" + PRINT + "<esc>" + PRINT +
                      "h1<enter><esc>t<enter>" + PRINT + "<esc>");
    EXPECT_NEAR(row("Planned Comparison", "PRESTIGE").at(2), 20.713917, 1e-4);
    EXPECT_NEAR(numbers_after(run_.listing, "LATENT ROOT 1").at(0), .351073, 1e-5);
    // The contrast of lm(prestige ~ type + education), with its variance from vcov.
    EXPECT_NEAR(p("Tukey LSD", 3, 1), .1109645, 1e-5);
}

TEST_F(AnovaComparisons, EveryDescriptivePlotIsDrawn) {
    run(PRESTIGE, "de<enter>dd<enter><enter>" + PRINT +
                      "nn<enter><enter>nh<enter><enter>nd<enter><right><enter>"
                      "a<enter><right><enter><enter>o<esc>");
    const std::string titles[] = {"Plot of Means vs. Standard Deviations; variable: PRESTIGE",
                                  "Category (upper limits)",
                                  "Normal Probability Plot of Residuals",
                                  "Half-normal Probab. Plot of Residuals",
                                  "Detrended Normal Probability Plot",
                                  "PRESTIGE vs. EDUC; Group: All Groups",
                                  "z-transformed correlations"};
    ASSERT_EQ(run_.graphs.size(), std::size(titles));
    for (std::size_t i = 0; i < run_.graphs.size(); ++i) {
        EXPECT_THAT(run_.graphs[i], HasSubstr(titles[i]));
    }
    EXPECT_THAT(run_.listing, HasSubstr("Total N: 98"));
    EXPECT_THAT(run_.listing, HasSubstr("min = 17.3, max = 87.2"));
}

TEST_F(AnovaComparisons, InteractionPlotsOneByOneOrInABatch) {
    run(WARP_BREAKS, "h12<enter><esc>m<f10><enter><esc><esc>");
    ASSERT_EQ(run_.graphs.size(), 1u);
    EXPECT_THAT(run_.graphs[0], HasSubstr("2-way interaction"));

    const std::string three_variables = "h1<enter><esc>m<f10><right> <right> <enter>";
    run(PRESTIGE, three_variables + "<enter>yn<esc><esc>");
    EXPECT_EQ(run_.graphs.size(), 2u);
    run(PRESTIGE, three_variables + "b<enter><esc><esc>");
    ASSERT_EQ(run_.graphs.size(), 3u);
    EXPECT_THAT(run_.graphs[2], HasSubstr("Variable: WOMEN"));
}

}  // namespace
}  // namespace zem::test
