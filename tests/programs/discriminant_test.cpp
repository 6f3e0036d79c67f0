/*
 * Plays keys to the discriminant program on well-known data sets and compares the figures it
 * prints, saves and draws with those of R. The fixture's play() writes the data set, expands the
 * keys, runs the program and leaves the result in run, which figure() then searches by table title
 * and row label. Saved files are read back through DataFile. play() has to come first in a test,
 * and it is wrapped in ASSERT_NO_FATAL_FAILURE because a fatal failure inside it leaves play() but
 * not the test that called it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "framework/data/files/data_file.hpp"
#include "tests/support/csv_table.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

// Both strings define the analysis before the keys of a test begin: the grouping variable, the
// range of variables, then the codes of the groups. Positions count from 1.
constexpr std::string_view CARS = "v1<enter>2-7<enter>c4 6 8<enter><enter>";
constexpr std::string_view CRABS = "v1<enter>2-6<enter>c*<enter><enter><enter>t.001<enter>";

class DiscriminantProgram : public testing::Test {
protected:
    /// "#" in the keys prints a table and leaves it.
    void play(std::string_view data_set, std::string_view definition, std::string_view keys,
              ValueSize value_size = ValueSize::single_precision) {
        // The file is written under the name that the run below opens, so this has to come first.
        write_data_set("DATA.ZEM", "discriminant/" + std::string(data_set), value_size);
        std::string script(definition);
        for (const char key : keys) {
            script += key == '#' ? "pa<esc>" : std::string(1, key);
        }
        run = run_program({.program = "zem_dis", .data_file = "DATA.ZEM", .keys = script});
        // A run that ended in another way has no figures worth comparing, so this one is fatal and
        // shows the error screen and the listing.
        ASSERT_EQ(run.end_word, 17) << run.error_screen << run.listing;
        EXPECT_EQ(run.exit_code, 211);
    }

    /// A figure of the first row with that label below the title; columns count from 0.
    double figure(std::string_view title, std::string_view label, std::size_t column) const {
        // An absent title makes find return npos, and substr then throws, so the test fails there
        // instead of reading a figure from another table. The view points into run.listing and is
        // valid as long as run is not replaced.
        const std::string_view below =
            std::string_view(run.listing).substr(run.listing.find(title));
        // A row with too few figures throws as well, through at().
        return numbers_after(below, label).at(column);
    }

    /// The values of every case of a saved file.
    static std::vector<std::vector<double>> saved_cases(const std::string& name) {
        // std::get throws if open() returned something other than a DataFile.
        const DataFile saved = std::get<DataFile>(DataFile::open(name));
        std::string record(saved.record_size(), '\0');
        std::vector<std::vector<double>> cases;
        // Cases are numbered from 1 in the file but from 0 in the result, so case 1648 is found at
        // index 1647.
        for (std::int64_t number = 1; number <= saved.case_count(); ++number) {
            std::vector<double> values(saved.variable_count());
            // An EXPECT, because the fatal ASSERT macros can stand only in functions that return
            // void.
            EXPECT_EQ(saved.read_records(number, record), 1U);
            saved.decode_values(record, values);
            cases.push_back(std::move(values));
        }
        return cases;
    }

    WorkFolder folder;
    ProgramRun run;
};

// R: lm, anova and manova.
TEST_F(DiscriminantProgram, SelectsForward) {
    ASSERT_NO_FATAL_FAILURE(play("mtcars", CARS, "m<enter>s#i#n#<esc><esc><esc>"));
    EXPECT_THAT(run.listing, HasSubstr("Grouping variable: CYL             3 Groups"));
    EXPECT_THAT(run.listing, HasSubstr("Step 5 (Final Step)"));
    // With three groups F follows from the square root of lambda: sqrt(.0678782) = .260534, and (1
    // - .260534) / .260534 * 50 / 10 = 14.191. The degrees of freedom are 2 * 5 variables = 10 and
    // 2 * (32 cases - 5 - 2) = 50.
    EXPECT_THAT(run.listing, HasSubstr("Lambda: .0678782 approx. F ( 10,   50) = 14.19133"));
    EXPECT_NEAR(figure("Summary of", "E-DISP", 1), 74.83028, 2e-5);
    EXPECT_NEAR(figure("Summary of", "E-HP", 1), 1.347196, 1e-5);
    EXPECT_NEAR(figure("currently in", "DISP", 2), 7.290153, 1e-5);
    EXPECT_NEAR(figure("currently in", "HP", 4), 0.5708706, 1e-6);
    EXPECT_NEAR(figure("currently not in", "WT", 2), 0.6160276, 1e-6);
}

// R: lm, anova, manova and MASS::lda.
TEST_F(DiscriminantProgram, SelectsBackwardWithMeansForMissingData) {
    // The "m" after the group codes chooses means for missing data; the later test on the same
    // data leaves it out and gets 200 cases.
    ASSERT_NO_FATAL_FAILURE(play("pima", "v1<enter>2-8<enter>c1 2<enter>m<enter>",
                                 "cm#<esc>mm<enter>s#f#m<enter>#<esc><esc><esc>"));
    EXPECT_NEAR(figure("Means", "G_1:1", 3), 27.76396, 1e-5);
    EXPECT_NEAR(figure("Final Step", "Wilks' Lambda:", 0), 0.731019, 1e-6);
    EXPECT_NEAR(figure("Summary of", "R-NPREG", 1), 9.634814, 1e-5);
    EXPECT_NEAR(figure("Classification Functions", "BMI", 1), 0.8237998, 1e-4);
    EXPECT_NEAR(figure("Classification Functions", "Constant", 1), -28.81862, 1e-4);
    // 76.66667 percent is 230 of 300 cases, so those with gaps are classified too.
    EXPECT_NEAR(figure("CLASSIFICATION MATRIX", "Total", 0), 76.66667, 1e-5);
}

/// The figures of every line of the listing that starts with the label in the first column.
std::vector<double> listed_row(const std::string& listing, const std::string& label) {
    std::vector<double> figures;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // The space behind the label keeps it from matching a longer name that begins with the
        // same letters.
        const std::string start = "│ " + label + " ";
        if (!line.starts_with(start)) continue;
        const std::vector<double> more = numbers_after(line, start);
        // A label can head a line in more than one block of the listing. The figures are joined in
        // the order of the lines, and the callers check that they get one for each of the six
        // groups.
        figures.insert(figures.end(), more.begin(), more.end());
    }
    return figures;
}

int decimals_of(const std::string& listing, const std::string& figure) {
    const std::size_t at = listing.find(figure);
    const std::size_t end = listing.find(' ', at);
    return static_cast<int>(end - listing.find('.', at) - 1);
}

// R: predict(MASS::lda(TYPE ~ RI + Na + Mg + Al + Si + Ca, fgl)), the LDA column of the file.
// Scores from the listed figures pick R's group for each case, but for a tie within their rounding.
TEST_F(DiscriminantProgram, ListedClassificationFunctionsClassifyAsTheProgramDoes) {
    ASSERT_NO_FATAL_FAILURE(play("fgl", "v7<enter>1-6<enter>c*<enter><enter><enter>",
                                 "<enter>f#<esc><esc><esc>", ValueSize::double_precision));
    const std::vector<std::string> variables{"RI", "Na", "Mg", "Al", "Si", "Ca"};
    std::vector<std::vector<double>> coefficients;
    for (const std::string& variable : variables) {
        coefficients.push_back(listed_row(run.listing, variable));
        ASSERT_EQ(coefficients.back().size(), 6U) << variable;
    }
    const std::vector<double> constants = listed_row(run.listing, "Constant");
    ASSERT_EQ(constants.size(), 6U);
    const int decimals = decimals_of(run.listing, "│ Constant ");

    const CsvTable fgl("discriminant/fgl");
    int reassigned = 0;
    for (std::size_t row = 0; row < fgl.rows(); ++row) {
        // A group's score is its constant plus the sum of coefficient times value over the six
        // variables; the case belongs to the group with the highest score.
        std::vector<double> scores = constants;
        double size = 1;
        for (std::size_t j = 0; j < variables.size(); ++j) {
            const double x = *fgl.at(row, variables[j]);
            size += std::abs(x);
            for (std::size_t group = 0; group < scores.size(); ++group) {
                scores[group] += coefficients[j][group] * x;
            }
        }
        const auto best = std::ranges::max_element(scores);
        // The LDA column counts groups from 1, the scores from 0.
        const double lda_score = scores.at(static_cast<std::size_t>(*fgl.at(row, "LDA")) - 1);
        // An exact comparison is enough here: when R's group has the highest score, both sides are
        // the same element of scores.
        if (*best == lda_score) continue;
        ++reassigned;
        EXPECT_LT(*best - lda_score, size * 0.5 * std::pow(10.0, -decimals)) << "case " << row + 1;
    }
    // One case at most may end in another group than R's.
    EXPECT_LE(reassigned, 1);
}

// R: mahalanobis and MASS::lda; Hotelling's F with the pooled covariance matrix.
TEST_F(DiscriminantProgram, ClassifiesGroupsOfUnequalSize) {
    ASSERT_NO_FATAL_FAILURE(
        play("mtcars", CARS, "<enter>d<esc>#<esc>hp<enter>#p<enter>#<esc><esc><esc>"));
    // The degrees of freedom come from 6 variables and 32 cases in 3 groups: 32 - 3 - 6 + 1 = 24.
    EXPECT_NEAR(figure("F-values; df = 6,24", "│ G_2:6", 0), 5.930848, 1e-5);
    EXPECT_NEAR(figure("from Group Centroids", "  5 │    G_3:8", 0), 44.80233, 1e-4);
    EXPECT_NEAR(figure("Posterior Probabilities", " 12 │    G_3:8", 1), 0.2014962, 1e-6);
}

// R: MASS::lda and Bartlett's chi-square, up to the sign of each root.
TEST_F(DiscriminantProgram, ExtractsRootsAndSavesTheirScores) {
    ASSERT_NO_FATAL_FAILURE(play("crabs", CRABS,
                                 "<enter>cc#f##r#m#au#su1<enter>SCORES<enter><enter>x"
                                 "<esc><esc><esc><esc>"));
    EXPECT_NEAR(figure("Successive Roots", "   0   ", 3), 727.9167, 1e-4);
    // A root's coefficients are fixed except for their common sign, so the figures that change
    // with it are compared by size. Percentages and chi-squares need no std::abs.
    EXPECT_NEAR(std::abs(figure("Raw Coefficients", "CW", 0)), 1.515608, 1e-5);
    EXPECT_NEAR(figure("Raw Coefficients", "Cumul. %", 0), 68.61221, 1e-5);
    EXPECT_NEAR(std::abs(figure("Standardized Coefficients", "RW", 1)), 3.505707, 1e-4);
    EXPECT_NEAR(std::abs(figure("Factor Structure", "FL", 0)), 0.1707136, 1e-6);
    EXPECT_NEAR(std::abs(figure("Means of Canonical", "G_2:2", 0)), 3.104406, 1e-5);
    const double listed = figure("Unstandardized Canonical Scores", "G_3:3", 0);
    EXPECT_NEAR(std::abs(listed), 1.538869, 1e-5);

    const DataFile saved = std::get<DataFile>(DataFile::open("SCORES.ZEM"));
    // The file holds the grouping variable and three roots, as many as the smaller of 5 variables
    // and 4 groups - 1.
    ASSERT_EQ(saved.variable_count(), 4);
    EXPECT_EQ(saved.case_count(), 200);
    // variable() counts from 1 while values counts from 0, so this name belongs to values[1].
    EXPECT_EQ(saved.variable(2).name, "  Root_1");
    std::string record(saved.record_size(), '\0');
    std::vector<double> values(4);
    ASSERT_EQ(saved.read_records(1, record), 1U);
    saved.decode_values(record, values);
    EXPECT_EQ(values[0], 3);
    // The sign is compared here, since the listed and the saved score come from the same run and
    // have to agree.
    EXPECT_NEAR(values[1], listed, 1e-5);
}

// R: predict(MASS::lda(SPECIES ~ ., iris)), which leaves out cases 2, 5 and 7 for their missing
// values; up to the sign of each root.
TEST_F(DiscriminantProgram, ListsCanonicalScoresUnderTheNumbersOfTheirCases) {
    ASSERT_NO_FATAL_FAILURE(
        play("iris", "v1<enter>2-5<enter>c1 2 3<enter><enter>", "<enter>cau#<esc><esc><esc><esc>"));
    const std::string_view listing = "Unstandardized Canonical Scores";
    // Behind a case number the digits of the group's label count as two figures, so the first root
    // is in column 2 and the second in column 3.
    EXPECT_NEAR(std::abs(figure(listing, "       1 │", 2)), 8.151325723, 1e-5);
    EXPECT_NEAR(std::abs(figure(listing, "       3 │", 2)), 7.577464662, 1e-5);
    EXPECT_NEAR(std::abs(figure(listing, "       3 │", 3)), 0.2664391580, 1e-5);
    EXPECT_NEAR(std::abs(figure(listing, "       8 │", 2)), 7.697206873, 1e-5);
    EXPECT_NEAR(std::abs(figure(listing, "     150 │", 2)), 4.493467073, 1e-5);
    // Seven spaces stand before the 2, so the rows of cases 12 or 102 do not match. If the listing
    // numbered just the cases it used, case 3 would appear here as 2.
    EXPECT_THAT(run.listing, testing::Not(HasSubstr("       2 │")));
}

// R: predict(MASS::lda(type ~ ., na.omit(Pima.tr2), prior = p)): the 200 cases without a missing
// value, 132 and 68 in the groups.
TEST_F(DiscriminantProgram, ClassifiesAndSavesWithThePriorsChosen) {
    // One run classifies three times: with priors by group size, with equal ones, which also go to
    // EQUAL, and with .2 and .8, which also go to USER. The listings of cases come last and so use
    // .2 and .8.
    ASSERT_NO_FATAL_FAILURE(play("pima", "v1<enter>2-8<enter>c1 2<enter><enter>",
                                 "<enter>m<enter>#mp<enter>#vc1<enter>EQUAL<enter><enter>x"
                                 "mpnn.2<enter>.8<enter><enter><enter>#vp<enter>USER<enter><enter>x"
                                 "l<enter>#p<enter>#<esc><esc><esc>"));
    const auto counts = [&](std::string_view priors) {
        return std::vector{figure(priors, "│ G_1:1    │", 1), figure(priors, "│ G_1:1    │", 2),
                           figure(priors, "│ G_2:2    │", 1), figure(priors, "│ G_2:2    │", 2)};
    };
    // Each set of priors has its own heading in the listing, and .66 is 132 / 200. The first two
    // counts add up to the 132 cases of group 1, the last two to the 68 of group 2.
    EXPECT_THAT(counts("p=.66000"), ElementsAre(115, 17, 29, 39));
    EXPECT_THAT(counts("p=.50000"), ElementsAre(103, 29, 19, 49));
    EXPECT_THAT(counts("p=.20000"), ElementsAre(63, 69, 3, 65));

    const std::vector<std::vector<double>> equal = saved_cases("EQUAL.ZEM");
    ASSERT_EQ(equal.size(), 200U);
    std::vector<double> observed_by_first_class(4);
    for (const std::vector<double>& each : equal) {
        // Places the pair of observed and assigned group in the order of the matrix: observed 2
        // and assigned 1 give 2 * 1 + 0 = 2, the cell with 19 cases.
        observed_by_first_class.at(static_cast<std::size_t>(2 * (each[0] - 1) + each[1] - 1)) += 1;
    }
    EXPECT_THAT(observed_by_first_class, ElementsAre(103, 29, 19, 49));

    const std::vector<std::vector<double>> user = saved_cases("USER.ZEM");
    ASSERT_EQ(user.size(), 200U);
    // The two posterior probabilities of a case add up to 1.
    EXPECT_THAT(user[0],
                ElementsAre(DoubleNear(0.71425547882, 1e-6), DoubleNear(0.2857445212, 1e-6)));
    EXPECT_NEAR(user[1][0], 0.01785475961, 1e-6);
    EXPECT_NEAR(user[2][1], 0.3209797476, 1e-6);

    // Cases 14 and 17 go to the first group with priors in proportion to its size, and to the
    // second with .2 and .8; the listings take the priors chosen.
    for (const auto& [label, posterior] :
         {std::pair{"   14 │    G_2:2", 0.1170230}, {"   17 │    G_1:1", 0.4766643}}) {
        // Column 0 is the probability of the first group. For case 17 it is .4767, below one half,
        // so the case goes to the second group.
        EXPECT_NEAR(figure("Posterior Probabilities", label, 0), posterior, 5e-7) << label;
    }
    // Cuts off the earlier tables, so that the rows below are looked for in the classification
    // alone.
    const std::string classified = run.listing.substr(run.listing.find("Classification of Cases"));
    EXPECT_THAT(classified, HasSubstr("│       14 │    G_2:2 │    G_2:2 │"));
    // The asterisk marks a case whose assigned group differs from its observed one.
    EXPECT_THAT(classified, HasSubstr("│*      17 │    G_1:1 │    G_2:2 │"));
}

// R: predict(MASS::lda) on the values with each gap filled by the mean of its variable over every
// case of the file (tests/data/discriminant/chile.R).
TEST_F(DiscriminantProgram, ClassifiesWithTheMeansThatFilledTheGapsOfTheAnalysis) {
    // The cases come in chunks of 833: the second holds case 1648, and the listing stops after it.
    ASSERT_NO_FATAL_FAILURE(play("chile", "v1<enter>2-4<enter>c2 5<enter>m<enter>",
                                 "<enter>p<enter><esc>y#n"
                                 "vp<enter>GAPS<enter><enter>x<esc><esc><esc>",
                                 ValueSize::double_precision));
    EXPECT_THAT(run.listing, HasSubstr("The listing of cases was stopped here"));
    // Two chunks end at case 2 * 833 = 1666, so case 1667 would be the first of the third.
    EXPECT_THAT(run.listing, testing::Not(HasSubstr("  1667 │")));
    EXPECT_NEAR(figure("Posterior Probabilities", "  1648 │    G_2:5", 0), 0.1079769210, 5e-7);
    EXPECT_NEAR(figure("Posterior Probabilities", "  1655 │    G_2:5", 0), 0.1020769671, 5e-7);
    const std::vector<std::vector<double>> saved = saved_cases("GAPS.ZEM");
    // Stopping the listing does not shorten the saved file, which still holds all the cases.
    ASSERT_EQ(saved.size(), 2700U);
    EXPECT_NEAR(saved[1647][0], 0.1079769210, 1e-6);
}

// R: solve(S, means), MASS::lda, cov, sd, and pf or pchisq of each statistic.
TEST_F(DiscriminantProgram, KeepsTheDigitsOfSmallFiguresAndGivesEveryPLevel) {
    ASSERT_NO_FATAL_FAILURE(play(
        "mtcars", CARS, "cp#<esc>s#<esc><enter>f#i#d<esc><esc>#cc#f#<esc><esc><esc><esc><esc>"));
    EXPECT_NEAR(figure("Within-Groups Covariances", "│ WT", 2), 0.4153442, 5e-5);
    EXPECT_NEAR(figure("Standard Deviations", "G_3:8", 2), 50.97689, 1e-5);
    EXPECT_NEAR(figure("Classification Functions", "DISP", 1), 0.1176686, 5e-5);
    EXPECT_NEAR(std::abs(figure("Raw Coefficients", "HP", 0)), 0.006774891, 5e-7);
    EXPECT_NEAR(figure("currently in", "DISP", 3), 0.01025, 5e-6);
    // The tolerance lies far below the figure itself, so a p-level rounded to three decimals,
    // .001, would fail.
    EXPECT_NEAR(figure("p-levels", "│ G_2:6", 0), 0.0006561803, 5e-7);
    EXPECT_NEAR(figure("Successive Roots", "   1   ", 5), 0.09687484, 1e-4);
    // Wilks' lambda of manova, Bartlett's chi-square -(N - 1 - (p + g) / 2) ln lambda and pchisq.
    EXPECT_NEAR(figure("Successive Roots", "   0   ", 3), 72.61271, 1e-4);
    // The quotient makes the tolerance relative. An absolute one of 1e-3 would accept 0 for a
    // figure near 1e-10.
    EXPECT_NEAR(figure("Successive Roots", "   0   ", 5) / 1.036021e-10, 1, 1e-3);
}

// R: cov and cor.
TEST_F(DiscriminantProgram, DescribesTheDataAndDrawsEveryKindOfGraph) {
    ASSERT_NO_FATAL_FAILURE(play("crabs", CRABS,
                                 "cp<right>g<enter>#<esc>c<esc>#m<down>g<enter><esc><esc>"
                                 "<enter>ig<enter><esc>"
                                 "chu<right><enter><enter>bs<end><enter>tu<enter><right><enter>"
                                 "<esc><esc><esc><esc>"));
    EXPECT_NEAR(figure("Within-Groups Covariances", "│ FL", 1), 6.786426, 1e-5);
    EXPECT_NEAR(figure("Correlations (Total)", "│ FL", 1), 0.9069876, 1e-6);
    // ElementsAre asks for exactly these six graphs, in the order in which the keys draw them.
    EXPECT_THAT(run.graphs, testing::ElementsAre(
                                HasSubstr("FL vs. RW; pooled within"), HasSubstr("Group: G_2:2"),
                                HasSubstr("Variables currently in the model"),
                                HasSubstr("Root 1 , Group: G_2:2   ; Unstandardized"),
                                HasSubstr("Root 3 , all groups;  Standardized"),
                                HasSubstr("Root 1 vs. Root 2")));
}

}  // namespace
}  // namespace zem::test
