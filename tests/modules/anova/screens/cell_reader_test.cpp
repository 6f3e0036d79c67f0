/*
 * Reads small data files into a table with the moments of each cell and checks which cases are
 * counted, how often and where. The same selection and design serve every test, with the cells in
 * the order 11, 12, 21, 22 and the control group last. A pass gives either a table or a failure,
 * and taking the wrong one of the two throws, which fails the test.
 */
#include "modules/anova/data/cell_reader.hpp"

#include "framework/data/cases/weight.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::anova {
namespace {

using testing::ElementsAre;

/// A and B with the codes 1 and 2 and the control code 9; Y on the covariate X; the weight W.
class CellReader : public test::ScreenTest {
protected:
    // Each call replaces the data file, loads it and weights by W, the fifth column, so a test
    // passes just its rows.
    std::variant<CellTable, PassFailure> read(const std::string& cases) {
        test::write_data_file("DATA.ZEM", "A,B,Y,X,W\n" + cases);
        test::load_data_file("DATA.ZEM");
        dat_weight() = {.on = true, .variable = 5};
        return mnv_read_cell_data(selection, design);
    }

    // Variables are numbered from 1 in the order of the columns. The design must agree with these
    // lists: two factors, one dependent variable and one covariate.
    const AnovaSelection selection{.independents = {1, 2}, .dependents = {3}, .covariates = {4}};
    const Design design = *mnv_build_design({.between = {{"A", {1, 2}}, {"B", {1, 2}}},
                                             .dependent_count = 1,
                                             .covariate_count = 1,
                                             .control_group_code = 9},
                                            100);
};

TEST_F(CellReader, CountsCopiesOfCompleteCasesAndReadsTheSameAgain) {
    const auto table =
        std::get<CellTable>(read("1,1,10,0,1.9\n1,1,20,4,2.5\n"  // one copy and three
                                 "1,2,5,1,1E9\n9,9,7,1,1\n"      // a huge weight; the control group
                                 "2,1,,1,1\n2,1,3,,1\n2,,3,1,1\n"  // missing data
                                 "2,3,3,1,1\n2,2,3,1,0\n"));       // another code; no weight
    std::vector<std::int64_t> counts;
    for (const Moments& cell : table.cells()) {
        counts.push_back(cell.count());
    }
    // No case with A = 2 is counted, for want of data, a known B or a weight, yet the pass
    // succeeds: that code does occur in the file, and empty cells are no failure at this stage.
    EXPECT_THAT(counts, ElementsAre(4, 1'000'000'000, 0, 0, 1));
    // One copy of 10 and three of 20 give 70 / 4 = 17.5, and for X the sum is 12 / 4 = 3.
    EXPECT_DOUBLE_EQ(table.cell(0).means()[0], 17.5);
    EXPECT_DOUBLE_EQ(table.cell(0).means()[1], 3);

    // A weight of 1.9 gave one copy, so the copies are not simply the nearest whole number. The
    // second pass has to arrive at the same ones, or results that need the cases again would not
    // match the table.
    std::vector<std::int64_t> again(counts.size());
    EXPECT_EQ(reread_cell_cases(selection, design,
                                [&](const CellCase& c) {
                                    again[c.cell] += c.copies;
                                    return true;
                                }),
              PassEnd::complete);
    EXPECT_EQ(again, counts);
}

TEST_F(CellReader, NamesTheSubjectThatIsOnlyHalfInTheControlGroup) {
    // Subjects are counted in copies: the first case stands for 1 to 3, so the second is number 4.
    // Its missing Y does not excuse the code, and the third case, which is just as wrong, is not
    // reached.
    const auto failure = std::get<PassFailure>(read("1,1,1,1,3\n9,2,,1,1\n2,9,1,1,5\n"));
    EXPECT_EQ(failure_message(failure), "INVALID CELL INDEX, SUBJ.        4");
}

// Codes a last bit off a whole number in either size of file are that number; a missing code is
// no code, and a value above 1E15 is missing.
TEST_F(CellReader, TakesCodesALastBitOffAsWholeNumbers) {
    for (const ValueSize size : {ValueSize::single_precision, ValueSize::double_precision}) {
        const bool single = size == ValueSize::single_precision;
        // These are the nearest neighbours of 1 from below and of 2 from above in each precision.
        const std::string one = single ? "0.99999994039535522" : "0.99999999999999989";
        const std::string two = single ? "2.0000002384185791" : "2.0000000000000004";
        test::write_data_file("DATA.ZEM",
                              "A,B,Y,X,W\n" + one + ",1,10,0,1\n1," + two + ",20,4,1\n" +
                                  "2,1,5,1,1\n2,2,3,1,1\n2,1,3E20,1,1\n",
                              size);
        test::load_data_file("DATA.ZEM");
        // The value 3E20 raises a note in each round, and the note waits for a key.
        type(" ");
        const auto table = std::get<CellTable>(mnv_read_cell_data(selection, design));
        std::vector<std::int64_t> counts;
        for (const Moments& cell : table.cells()) {
            counts.push_back(cell.count());
        }
        // Cell 21 counts only the case with Y = 5, since the other one there has the oversized
        // value.
        EXPECT_THAT(counts, ElementsAre(1, 1, 1, 1, 0)) << one;
    }
    EXPECT_TRUE(was_shown(" NOTE: 1 case(s) with values above 1E15 were taken as missing. "));
}

// Both codes of A occur, but no case has B = 2.
TEST_F(CellReader, RefusesACodeThatNoCaseHas) {
    EXPECT_EQ(std::get<PassFailure>(read("1,1,1,1,1\n2,1,1,1,1\n")).kind,
              PassFailure::Kind::code_not_found);
}

}  // namespace
}  // namespace zem::anova
