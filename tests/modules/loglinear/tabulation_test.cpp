/*
 * Checks how the cases of the current data file become a table of counts, for raw cases, coded
 * frequencies and bare typed tables, and how a table is saved and read back. Each test loads a
 * file, sets the weight or selection where it needs one, and then tabulates a LoglinSpec. Data
 * file, weight and selection are state outside the spec, so they must be in place before the call.
 * Keys that answer a notice or question are typed ahead, because the screens read them during the
 * call. Counts are listed with the first factor changing fastest.
 */
#include "modules/loglinear/data/tabulation.hpp"

#include <filesystem>

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "framework/data/selection/condition.hpp"
#include "loglinear_screens.hpp"
#include "modules/loglinear/data/save_table.hpp"
#include "tests/support/file_size_limit.hpp"

namespace zem::loglinear {
namespace {

using ::testing::ElementsAre;

// Builds the two specifications that most tests start from, and reduces a table to a plain list of
// counts for comparison.
class Tabulation : public LoglinearScreens {
protected:
    /// Variables 1 and 2 with the codes 1 and 2; the frequencies, if any, in variable 3.
    static LoglinSpec coded(TableInputKind kind) {
        // Variable 3 is named for raw data too, where it plays no part: some of those files have
        // two variables, and in others it is the weight.
        return {.input_kind = kind,
                .variables = {1, 2},
                .frequency_variable = 3,
                .factors = {{"A", 1, {1, 2}}, {"B", 2, {1, 2}}}};
    }

    static LoglinSpec typed() {
        // There are no codes to look up here: the values of the variables go into the cells in the
        // order they are read.
        return {.input_kind = TableInputKind::cell_frequencies,
                .variables = {1, 2},
                .factors = typed_factors(TableShape({2, 2}))};
    }

    static std::vector<double> counts_of(const LoglinSpec& spec) {
        const auto table = llm_tabulate_table(spec);
        // A refused table gives an empty list, so a comparison fails with a readable message
        // instead of an exception.
        return table ? values_of(table->counts) : std::vector<double>{};
    }

    static std::vector<std::string> variable_names() {
        std::vector<std::string> names;
        for (const Variable& variable : dat_current_file().description().variables) {
            names.push_back(variable.name);
        }
        return names;
    }
};

TEST_F(Tabulation, RawCasesCountByTheirWholeCodesInTheOrderTyped) {
    // Fractions are cut off, so -3.7 counts as -3 and 1.9 as 1, but 32000.5 is not taken for
    // 32000. The codes -4, 5 and 1E30 belong to no level, and the last case has no B; none of them
    // is counted.
    load("A,B\n32000,1\n-3.7,1\n-3,1.9\n-3,2\n-4,1\n32000.5,1\n-9999,1\n1E30,2\n5,2\n32000,\n");
    LoglinSpec spec = coded(TableInputKind::raw_data);
    spec.factors[0].codes = {32000, -3};
    // The levels follow the order of the codes: cell 0 is 32000 with B = 1, and cell 1 is -3 with
    // B = 1, which two cases reach.
    EXPECT_THAT(counts_of(spec), ElementsAre(1, 2, 0, 1));

    spec.factors[0].codes = {-9999, -3};  // the missing-data code is no level
    EXPECT_THAT(counts_of(spec), ElementsAre(0, 2, 0, 1));
}

TEST_F(Tabulation, AWeightedCaseCountsOnceForEachCopy) {
    // A weight with a fraction gives the odd one of its two neighbouring whole numbers: 2.5 gives
    // 3 copies and 1.7 gives 1. A weight of 0 leaves its case out.
    load("A,B,W\n1,1,2.5\n2,1,1.7\n1,2,1E9\n2,2,0\n");
    dat_weight() = {.on = true, .variable = 3};
    EXPECT_THAT(counts_of(coded(TableInputKind::raw_data)), ElementsAre(3, 1, 1e9, 0));

    // The copies of one case are one reference to its cell, and each brings the frequency.
    load("A,B,N,W\n1,1,5,2.5\n2,1,6,1.7\n1,2,7,1\n2,2,8,0\n");
    dat_weight() = {.on = true, .variable = 4};
    // Three copies of the frequency 5 make 15, and one copy of 6 stays 6.
    EXPECT_THAT(counts_of(coded(TableInputKind::coded_frequencies)), ElementsAre(15, 6, 7, 0));
    EXPECT_FALSE(was_shown("referenced more than once"));
}

TEST_F(Tabulation, TitanicWeightedBySurvivalCountsTheSurvivorsTwice) {
    // R: sum(xtabs(Freq * as.integer(Survived) ~ ., as.data.frame(Titanic))) is 2912, where the
    // unweighted table holds 2201.
    test::write_data_set("DATA.ZEM", "loglinear/titanic");
    test::load_data_file("DATA.ZEM");
    const LoglinSpec spec{.input_kind = TableInputKind::coded_frequencies,
                          .variables = {1, 2, 3, 4},
                          .frequency_variable = 5,
                          .factors = {{"CLASS", 1, {1, 2, 3, 4}},
                                      {"SEX", 2, {1, 2}},
                                      {"AGE", 3, {1, 2}},
                                      {"SURVIVED", 4, {1, 2}}}};
    EXPECT_EQ(llm_tabulate_table(spec).value().counts.sum(), 2201);
    // Survival is a factor and the weight at once. Its code 2 doubles the 711 survivors, and 2201
    // + 711 = 2912.
    dat_weight() = {.on = true, .variable = 4};
    EXPECT_EQ(llm_tabulate_table(spec).value().counts.sum(), 2912);
    EXPECT_FALSE(was_shown("referenced more than once"));
}

TEST_F(Tabulation, AWeightNearAWholeNumberCountsAsThatNumber) {
    // 0.07 * 100 and 2 - 2^-52 as R writes them with 17 digits; the same in 4 bytes are 7 and 2.
    const std::string csv = "A,B,W\n1,1,7.0000000000000009\n2,1,1.9999999999999998\n1,2,2.5\n";
    // In double precision 1.9999999999999998 is still below 2 and would give 1 copy, as 1.7 does,
    // if it were not taken as whole. In single precision the file already holds 2, so both sizes
    // must agree.
    for (const ValueSize size : {ValueSize::single_precision, ValueSize::double_precision}) {
        test::write_data_file("DATA.ZEM", csv, size);
        test::load_data_file("DATA.ZEM");
        dat_weight() = {.on = true, .variable = 3};
        type(" ");
        EXPECT_THAT(counts_of(coded(TableInputKind::raw_data)), ElementsAre(7, 2, 3, 0));
    }
}

TEST_F(Tabulation, ManyWeightedCasesEachCountInTheirCell) {
    std::string csv = "A,B,W\n";
    std::vector<double> expected(4);
    // The multiples of 0.75 are exact in binary, so their text loses nothing and the expected
    // copies are certain.
    const double copies_of_weight[] = {0, 1, 1, 3, 3};  // of 0, 0.75, 1.5, 2.25 and 3
    for (int i = 0; i < 1000; ++i) {
        // The periods 2, 14 and 5 spread the weights over the four cells. Case 9, for example, has
        // a = 2, b = 2 and weight 3, and adds 3 to cell 3.
        const int a = i % 2 + 1;
        const int b = i / 7 % 2 + 1;
        csv +=
            std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(i % 5 * 0.75) + "\n";
        expected[a - 1 + 2 * (b - 1)] += copies_of_weight[i % 5];
    }
    load(csv);
    dat_weight() = {.on = true, .variable = 3};
    EXPECT_EQ(counts_of(coded(TableInputKind::raw_data)), expected);
}

TEST_F(Tabulation, EveryNumberOfFactorsFindsItsCells) {
    for (std::size_t factors = 1; factors <= MAX_FACTORS; ++factors) {
        // The case of each cell has the level of factor f in bit f of the cell, and its number as
        // its weight.
        std::string csv = "W";
        LoglinSpec spec;
        for (std::size_t factor = 0; factor < factors; ++factor) {
            csv += ",F" + std::to_string(factor);
            // Variable 1 is the weight W, so factor f is variable f + 2.
            spec.variables.push_back(static_cast<int>(factor) + 2);
            spec.factors.push_back({"F", static_cast<int>(factor) + 2, {7, 8}});
        }
        std::vector<double> expected;
        for (std::size_t cell = 0; cell < std::size_t{1} << factors; ++cell) {
            csv += "\n" + std::to_string(cell + 1);
            for (std::size_t factor = 0; factor < factors; ++factor) {
                // The shift binds tighter than the mask. With three factors, cell 5 has bits 0 and
                // 2 set and gives the row 6,8,7,8.
                csv += cell >> factor & 1 ? ",8" : ",7";
            }
            // The weights are whole numbers and differ from cell to cell, so two exchanged cells
            // cannot cancel out.
            expected.push_back(static_cast<double>(cell + 1));
        }
        load(csv + "\n");
        dat_weight() = {.on = true, .variable = 1};
        EXPECT_EQ(counts_of(spec), expected) << factors;
    }
}

TEST_F(Tabulation, AMissingFrequencyLeavesItsCellToALaterCase) {
    // Both the blank and 1E16 count as missing. Neither claims its cell, so the later 7 and 8 are
    // accepted and no duplicate is reported.
    load("A,B,N\n1,1,\n1,1,7\n2,1,1E16\n2,1,8\n1,2,9\n");
    EXPECT_THAT(counts_of(coded(TableInputKind::coded_frequencies)), ElementsAre(7, 8, 9, 0));
    EXPECT_EQ(beeps(), 0);
}

TEST_F(Tabulation, TheFirstFrequencyOfACellWins) {
    // The -5 comes second to a cell that is already filled, so it is ignored as a duplicate and
    // not refused as negative.
    load("A,B,N\n1,1,7\n2,1,8\n1,1,-5\n1,2,9\n");
    type(" ");
    EXPECT_THAT(counts_of(coded(TableInputKind::coded_frequencies)), ElementsAre(7, 8, 9, 0));
    EXPECT_TRUE(was_shown("Duplicated references were ignored."));
}

TEST_F(Tabulation, NegativeFrequenciesAreRefusedWithAndWithoutCodes) {
    load("A,B,N\n1,1,7\n2,1,-8\n1,2,9\n2,2,1\n");
    LoglinSpec without_codes = typed();
    // With variable 3 alone, the four frequencies fill the 2 x 2 cells directly, so the -8 is met
    // without any codes.
    without_codes.variables = {3};
    type("  ");
    EXPECT_FALSE(llm_tabulate_table(coded(TableInputKind::coded_frequencies)));
    EXPECT_FALSE(llm_tabulate_table(without_codes));
    EXPECT_THAT(screens(), ::testing::Each(::testing::HasSubstr("A negative frequency was")));
}

TEST_F(Tabulation, MoreThanHalfTheCellsMayNotBeEmpty) {
    // One case fills one of four cells, so three are empty where two would still pass.
    load("A,B\n1,1\n");
    type(" ");
    EXPECT_FALSE(llm_tabulate_table(coded(TableInputKind::raw_data)));
    EXPECT_TRUE(was_shown("too many empty cells in the table (   3 out of    4)"));
}

TEST_F(Tabulation, BareFrequenciesFillTheCellsAndOnlyASurplusIsQuestioned) {
    // A file that ends before the table is full leaves no cell at 0 in silence.
    load("A,B\n5,6\n");
    type(" ");
    EXPECT_FALSE(llm_tabulate_table(typed()));
    EXPECT_TRUE(was_shown(" The data file ends after 2 counts; the table has 4 cells."));
    // The third case lies beyond the full table and holds no value, so nothing is asked.
    load("A,B\n5,6\n7,8\n,\n");
    EXPECT_THAT(counts_of(typed()), ElementsAre(5, 6, 7, 8));

    // The 9 is a fifth count for four cells. The y keeps the first four, and the n in the second
    // call gives up the table.
    load("A,B\n5,6\n7,8\n9,\n");
    type("yn");
    EXPECT_THAT(counts_of(typed()), ElementsAre(5, 6, 7, 8));
    EXPECT_FALSE(llm_tabulate_table(typed()));
    EXPECT_TRUE(was_shown("Proceed anyway ?"));
}

TEST_F(Tabulation, ATypedTableWithAMissingCountIsRefusedAtItsCase) {
    // 2 x 3 cells: the counts 3, -9999, 5, 6, 7, 8 would move 5 to 8 one cell on.
    load("N\n3\n-9999\n5\n6\n7\n8\n");
    LoglinSpec spec = typed();
    spec.variables = {1};
    spec.factors = typed_factors(TableShape({2, 3}));
    type(" ");
    EXPECT_FALSE(llm_tabulate_table(spec));
    EXPECT_TRUE(was_shown(" Case 2 has no count in V1 N; a typed table needs every count."));

    // 1E16 is no count either. The cells are filled across each case, so V1 of case 3 is the fifth
    // of six.
    load("N,M\n3,4\n5,6\n1E16,1\n");
    spec.variables = {1, 2};
    type(" ");
    EXPECT_FALSE(llm_tabulate_table(spec));
    EXPECT_TRUE(was_shown(" Case 3 has no count in V1 N;"));
}

// datasets::HairEyeColor, males: a selection that leaves out the case of Red hair would move the
// rows of the cases after it one row on.
TEST_F(Tabulation, ATypedTableWithACaseLeftOutIsRefusedAtThatCase) {
    load("BROWN,BLUE,HAZEL,GREEN\n32,11,10,3\n53,50,25,15\n10,10,7,7\n3,30,5,8\n");
    // Each case fills one row of four cells, so the variables are the levels of the first factor
    // and the cases those of the second.
    LoglinSpec spec{.input_kind = TableInputKind::cell_frequencies,
                    .variables = {1, 2, 3, 4},
                    .factors = typed_factors(TableShape({4, 4}))};
    const auto compiled = dat_compile_condition("V2=50", dat_current_file().description());
    // With include off, the cases that meet the condition are dropped, here the second one.
    dat_selection() = {
        .text = "V2=50", .include = false, .compiled = std::get<CompiledCondition>(compiled)};
    con_session().selection_state = SelectionState::on;
    type(" ");
    EXPECT_FALSE(llm_tabulate_table(spec));
    EXPECT_TRUE(
        was_shown(" The case selection leaves out case 2; a typed table needs every case."));

    // Left out behind the last cell, a case is none of the table's.
    load("BROWN,BLUE,HAZEL,GREEN\n32,11,10,3\n53,50,25,15\n10,10,7,7\n3,30,5,8\n9,9,9,9\n");
    // The condition is compiled against the description of the current file, so it is compiled
    // again after the new load.
    const auto last = dat_compile_condition("V1=9", dat_current_file().description());
    dat_selection() = {
        .text = "V1=9", .include = false, .compiled = std::get<CompiledCondition>(last)};
    // The first four cases already give the 16 counts, so dropping the fifth moves nothing.
    EXPECT_EQ(counts_of(spec).size(), 16U);
    // The switch belongs to the session and not to the spec, so it is turned off again here.
    con_session().selection_state = SelectionState::off;
}

TEST_F(Tabulation, ATypedTableTakesEachCountOnceWhateverTheWeight) {
    // As weights, the 2 would double the 4 and the 0 would drop the 5. Each case of a typed table
    // is one place in it, so the weight must not act.
    load("N,W\n3,1\n4,2\n5,0\n6,1\n7,1\n8,1\n");
    LoglinSpec spec = typed();
    spec.variables = {1};
    spec.factors = typed_factors(TableShape({2, 3}));
    dat_weight() = {.on = true, .variable = 2};
    EXPECT_THAT(counts_of(spec), ElementsAre(3, 4, 5, 6, 7, 8));
    EXPECT_EQ(beeps(), 0);
}

TEST_F(Tabulation, ASavedTableReadsBackAsCodedFrequencies) {
    load("COLOUR,X,SIZE\nRED,0,7\nRED,0,7\nBLUE,0,7\nRED,0,3\nBLUE,0,5\nBLUE,0,5\nBLUE,0,5\n");
    // The codes 7, 3, 5 are not in numerical order and the factors not in file order, which shows
    // whether the save depends on either.
    LoglinSpec spec{.variables = {3, 1},
                    .factors = {{"SIZE", 3, {7, 3, 5}}, {"COLOUR", 1, {1, 2}}}};
    ASSERT_TRUE(llm_save_table({"ONCE.ZEM", "header"}, spec, llm_tabulate_table(spec).value()));

    test::load_data_file("ONCE.ZEM");
    // The saved variables stand in the order of the old file, not in that of the factors.
    EXPECT_THAT(variable_names(), ElementsAre("COLOUR", "SIZE", "FREQUNCY"));
    EXPECT_EQ(dat_lookup_text_value(dat_variable(1), 2), "BLUE");
    spec.input_kind = TableInputKind::coded_frequencies;
    // SIZE has moved from variable 3 to 2, while COLOUR is still 1, so only the first factor needs
    // a new number.
    spec.variables = {2, 1};
    spec.factors[0].variable = 2;
    spec.frequency_variable = 3;
    // Red has sizes 7, 7 and 3 and blue has 7 and three times 5, which gives 2, 1, 0 and then 1,
    // 0, 3. The empty cells come back as 0.
    EXPECT_THAT(counts_of(spec), ElementsAre(2, 1, 0, 1, 0, 3));

    ASSERT_TRUE(llm_save_table({"TWICE.ZEM", "header"}, spec, llm_tabulate_table(spec).value()));
    // Equal bytes show that nothing is lost or added when a saved table is read and saved again.
    EXPECT_EQ(test::read_file("TWICE.ZEM"), test::read_file("ONCE.ZEM"));
}

TEST_F(Tabulation, ATypedTableIsSavedWithItsLevelNumbers) {
    load("A,B\n5,6\n7,8\n");
    // The two enters accept what the dialog offers, which leads to the name noname.ZEM.
    type("<enter><enter> ");
    run_save_dialog(typed(), llm_tabulate_table(typed()).value());
    EXPECT_TRUE(was_shown("table is SAVED as noname.ZEM"));
    EXPECT_TRUE(was_shown("saved with indicator variables"));

    test::load_data_file("noname.ZEM");
    EXPECT_THAT(variable_names(), ElementsAre("      F1", "      F2", "FREQUNCY"));
    // The factors had no codes of their own, so the file holds the levels 1 and 2, and coded() can
    // read them.
    EXPECT_THAT(counts_of(coded(TableInputKind::coded_frequencies)), ElementsAre(5, 6, 7, 8));
}

TEST_F(Tabulation, ATableFromAFileWithCaseNamesIsSavedWithoutThem) {
    auto writer = DataFileWriter::create(
        "NAMED.ZEM", {.value_size = ValueSize::double_precision,
                      .case_name_length = 20,
                      .variables = {{.name = "A", .long_label = "First"}, {.name = "B"}}});
    const std::vector<double> cases[] = {{1, 1}, {2, 1}, {2, 1}, {2, 2}, {2, 2}, {2, 2}};
    for (const std::vector<double>& values : cases) {
        ASSERT_TRUE(writer.value().add_case(values, "somebody"));
    }
    // The file has to be complete before it is loaded in the next step.
    ASSERT_TRUE(writer->commit());
    test::load_data_file("NAMED.ZEM");
    const LoglinSpec spec = coded(TableInputKind::raw_data);
    ASSERT_TRUE(llm_save_table({"TABLE.ZEM", ""}, spec, llm_tabulate_table(spec).value()));

    test::load_data_file("TABLE.ZEM");
    // A row of the saved table stands for a cell and not for one case, so it has no case name; the
    // value size and the long label carry over.
    EXPECT_EQ(dat_current_file().description().case_name_length, 0);
    EXPECT_EQ(dat_current_file().description().value_size, ValueSize::double_precision);
    EXPECT_EQ(dat_variable(1).long_label, "First");
    EXPECT_THAT(counts_of(coded(TableInputKind::coded_frequencies)), ElementsAre(1, 2, 0, 3));
}

TEST_F(Tabulation, ASaveThatRunsOutOfRoomKeepsTheOlderFile) {
    load("A,B\n5,6\n7,8\n");
    test::write_file("noname.ZEM", "older");
    // The table is made before the limit applies, so only the save can fail.
    const LoglinTable table = llm_tabulate_table(typed()).value();
    // The y agrees to replace the file that already exists.
    type("<enter><enter>y ");
    {
        // The block ends the limit as soon as the dialog returns, before the checks that follow.
        const test::FileSizeLimit full_disk(100);
        run_save_dialog(typed(), table);
    }
    EXPECT_TRUE(was_shown("writing errors, file IS NOT SAVED"));
    EXPECT_EQ(test::read_file("noname.ZEM"), "older");
}

TEST_F(Tabulation, AFailedSaveLeavesNoFile) {
    load("A\n1\n2\n");
    // Both factors use variable 1, so only the two cells on the diagonal are filled. Half of the
    // cells empty is still allowed, so the tabulation succeeds and it is the save that refuses the
    // repeated variable.
    const LoglinSpec spec{.variables = {1, 1}, .factors = {{"A", 1, {1, 2}}, {"A", 1, {1, 2}}}};
    type("<enter><enter>  ");
    run_save_dialog(spec, llm_tabulate_table(spec).value());
    EXPECT_TRUE(was_shown("can only appear once"));
    EXPECT_TRUE(was_shown("writing errors, file IS NOT SAVED"));
    EXPECT_FALSE(std::filesystem::exists("noname.ZEM"));
}

}  // namespace
}  // namespace zem::loglinear
