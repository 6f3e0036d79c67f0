/*
 * Compares the texts that introduce results in the listing: the data file with its counts, the
 * boxed variable list, and the selection and weight. The fixture writes a description with one
 * case to a real data file and loads it, so the headers are built from the current file. A test
 * that needs labels must therefore change the description before it calls load(). Selection and
 * weight are set directly in the shared state instead.
 */
#include "framework/output/listing/result_header.hpp"

#include <array>

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/output/listing/listing.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class ResultHeader : public test::ScreenTest {
protected:
    ResultHeader() { start_listing(); }

    void load(const std::string& name = "trial.zem") {
        auto writer = DataFileWriter::create(name, data);
        // The four values match the four variables. The chain stops at the first step that fails,
        // and the file has to be committed before it can be loaded.
        ASSERT_TRUE(writer && writer->add_case(std::array{1.0, 2.0, 3.0, 4.0}) && writer->commit());
        test::load_data_file(name);
    }

    // Starts a fresh listing, so that the returned text holds this one box and can be compared as
    // a whole. Variables are numbered from 1: {2} is data.variables[1].
    std::string variable_list(ReportStyle style, const std::vector<int>& variables) {
        start_listing();
        out_control().report_style = style;
        out_print_variable_list(variables);
        return listing();
    }

    // W has a missing code of its own, shown as -1.500 in the box; the other three show the
    // default, -9999.
    DataDescription data{
        .header = "A trial",
        .variables = {
            {.name = "TIME"}, {.name = "SEX"}, {.name = "W", .missing_code = -1.5}, {.name = "X"}}};
};

TEST_F(ResultHeader, NamesTheFileAndMovesTheCountsBelowALongName) {
    load();
    out_print_result_header();
    EXPECT_THAT(listing(),
                EndsWith("\ndata file: trial.zem   [ 1 cases with 4 variables ]\nA trial\n\n"));
    // The name has 34 characters, too many to share a line with the counts.
    load(std::string(30, 'n') + ".zem");
    out_print_result_header();
    EXPECT_THAT(listing(), HasSubstr("n.zem\n           [ 1 cases with 4 variables ]\n"));
}

TEST_F(ResultHeader, ListsVariablesWithoutLabelsCompactly) {
    load();
    // Three variables fit side by side, so the fourth opens a second row whose other two cells
    // stay blank but framed.
    EXPECT_EQ(
        variable_list(ReportStyle::long_form, {1, 2, 3, 4}),
        "┌─────────────────────────┬─────────────────────────┬─────────────────────────┐\n"
        "│   1 TIME     (  -9999.) │   2 SEX      (  -9999.) │   3 W        (  -1.500) │\n"
        "│   4 X        (  -9999.) │                         │                         │\n"
        "└─────────────────────────┴─────────────────────────┴─────────────────────────┘\n\n");
}

TEST_F(ResultHeader, ShowsLabelsAndTextValuesAsTheStyleAsks) {
    data.variables[1].long_label = "Sex of the patient";
    // One whole and one fractional value show both number formats, 1 and 2.50000; the empty label
    // leaves the rest of its line blank.
    data.variables[1].text_values = {{1, "MALE", "A man"}, {2.5F, "FEMALE", ""}};
    load();
    EXPECT_THAT(variable_list(ReportStyle::short_form, {2}), Not(HasSubstr("patient")));
    // The closing border follows directly in the pattern, which proves that this style leaves out
    // the text values; the long form below adds a line for each of them.
    EXPECT_THAT(variable_list(ReportStyle::medium, {2}),
                HasSubstr("\n│ var.  2: SEX        Sex of the patient                        "
                          "MD:    -9999. │\n└"));
    EXPECT_THAT(
        variable_list(ReportStyle::long_form, {2}),
        HasSubstr(
            "│ var.   2: SEX       Sex of the patient                        MD:    -9999. │\n"
            "│                      1  MALE       A man                                    │\n"
            "│               2.50000   FEMALE  "));
}

TEST_F(ResultHeader, ClosesTheBoxAtTheFootOfAPageAndOpensItAgain) {
    // A single label is enough to leave the compact form, so each variable takes a line of its
    // own.
    data.variables[0].long_label = "Days";
    load();
    out_control().lines_per_page = 9;
    out_control().line_counter = 5;
    out_control().page_started = true;
    EXPECT_THAT(variable_list(ReportStyle::medium, {1, 2, 3, 4}),
                testing::MatchesRegex("┌[^\n]*\n[^\n]*TIME[^\n]*\n[^\n]*SEX[^\n]*\n└[^\n]*┘\n\f"
                                      "[^┌]*┌[^\n]*\n[^\n]* W [^\n]*\n[^\n]* X [^\n]*\n└.*"));
}

TEST_F(ResultHeader, StatesTheSelectionAndTheWeight) {
    load();
    con_print_selection_header();
    // With neither a selection nor a weight, not even an empty line is printed.
    EXPECT_EQ(listing(), "");

    // std::get throws if the condition does not compile, so a mistake in the text ends the test
    // here and not in the comparison.
    dat_selection() = {
        .text = "v1>0",
        .include = true,
        .compiled = std::get<CompiledCondition>(dat_compile_condition("v1>0", data))};
    con_session().selection_state = SelectionState::on;
    con_session().selection_file_name = "adults.s";
    // Weight variables are numbered from 1 as well, so 3 is W.
    dat_weight() = {.on = true, .variable = 3};
    con_print_selection_header();
    EXPECT_EQ(listing(),
              "CASE SELECTION CONDITION: adults.s\n Include if:\n  v1>0\nCases weighted by W\n");
}

}  // namespace
}  // namespace zem
