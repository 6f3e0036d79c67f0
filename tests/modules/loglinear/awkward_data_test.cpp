/*
 * Puts small tables with awkward codes or counts through tabulation and the whole analysis menu.
 * Each parameter spoils the four cells of a 2 x 2 table, which SetUp() writes to a data file and
 * loads. Then check() tabulates them, either as weighted cases or as coded frequencies, and
 * expects the same sum or the same refusal both ways. A table that is accepted goes through the
 * menu's analyses, and the listing must come out without unusable figures.
 */
#include <array>
#include <functional>
#include <ostream>

#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/files/data_file_writer.hpp"
#include "framework/data/selection/condition.hpp"
#include "loglinear_screens.hpp"
#include "modules/loglinear/data/tabulation.hpp"
#include "modules/loglinear/results/analysis_menu.hpp"
#include "tests/support/awkward_values.hpp"

namespace zem::loglinear {
namespace {

using test::INFINITE;
using test::NOT_A_NUMBER;

using ::testing::ContainsRegex;
using ::testing::Not;

/// The count serves as the weight of raw data, and as the frequency of coded ones.
struct Cell {
    double a;
    double b;
    double count;
};

struct AwkwardData {
    std::string name;
    // The int is the position of the cell, 0 to 3 for counts 10, 20, 30, 40, so i < 2 takes the
    // two cells with b = 1.
    std::function<void(Cell&, int)> spoil;  ///< each cell of the table 10 20 / 30 40
    std::optional<double> sum;              ///< empty where the table is refused
    std::string include_if;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const AwkwardData& data, std::ostream* out) {
    *out << data.name;
}

// The untouched counts add up to 100, and the sums show what is left: 10 + 30 = 40 where a is
// constant, 10 + 40 = 50 where a equals b. A count that is no number, an infinite code or a count
// of 1e30 takes its cell of 10 out and leaves 90, whereas 1e9 is kept. Two empty cells are still
// analysed; a single filled cell is refused, as is a table with none.
const std::vector<AwkwardData> AWKWARD_DATA{
    {"ConstantFactor", [](Cell& c, int) { c.count *= c.a == 1 ? 1 : 0; }, 40},
    {"CollinearFactors", [](Cell& c, int) { c.count *= c.a == c.b ? 1 : 0; }, 50},
    {"EqualCells", [](Cell& c, int) { c.count = 7; }, 28},
    {"OneCountNotANumber", [](Cell& c, int i) { c.count = i == 0 ? NOT_A_NUMBER : c.count; }, 90},
    {"OneCodeInfinite", [](Cell& c, int i) { c.a = i == 0 ? INFINITE : c.a; }, 90},
    {"OneCountOf1E9", [](Cell& c, int i) { c.count = i == 0 ? 1e9 : c.count; }, 1e9 + 90},
    {"OneCountOf1E30", [](Cell& c, int i) { c.count = i == 0 ? 1e30 : c.count; }, 90},
    {"CountsBeyondAnInteger", [](Cell& c, int) { c.count *= 1e9; }, 1e11},
    {"AllMissing", [](Cell& c, int) { c.b = DEFAULT_MISSING_CODE; }},
    {"OneCase", [](Cell& c, int i) { c.count = i == 0 ? 1 : 0; }},
    {"HugeCodes", [](Cell& c, int i) { c.a = i < 2 ? 1e30 : -1e300; }},
    {"HugeCounts", [](Cell& c, int i) { c.count = i < 2 ? 1e300 : INFINITE; }},
    {"NothingSelected", [](Cell&, int) {}, std::nullopt, "V1>2"},
};

class AwkwardTable : public LoglinearScreens, public ::testing::WithParamInterface<AwkwardData> {
protected:
    void SetUp() override {
        auto writer = DataFileWriter::create(
            "DATA.ZEM", {.value_size = ValueSize::double_precision,
                         .variables = {{.name = "A"}, {.name = "B"}, {.name = "COUNT"}}});
        std::array<Cell, 4> cells{{{1, 1, 10}, {2, 1, 20}, {1, 2, 30}, {2, 2, 40}}};
        int index = 0;
        for (Cell& cell : cells) {
            GetParam().spoil(cell, index++);
            ASSERT_TRUE(writer.value().add_case(std::array{cell.a, cell.b, cell.count}));
        }
        ASSERT_TRUE(writer->commit());
        test::load_data_file("DATA.ZEM");
        // Comes after loading, because the condition is compiled against the description of the
        // current file.
        if (!GetParam().include_if.empty()) include_if(GetParam().include_if);
        start_listing();
    }

    static void include_if(const std::string& text) {
        const auto compiled = dat_compile_condition(text, dat_current_file().description());
        dat_selection() = {
            .text = text, .include = true, .compiled = std::get<CompiledCondition>(compiled)};
        con_session().selection_state = SelectionState::on;
    }

    void check(TableInputKind kind) {
        LoglinSettings settings{.spec = {.input_kind = kind,
                                         .variables = {1, 2},
                                         .frequency_variable = 3,
                                         .factors = {{"A", 1, {1, 2}}, {"B", 2, {1, 2}}}}};
        // A refusal waits for a key, which has to be queued before tabulation starts. An accepted
        // table must not get it, or the blank would go to the menu as its first key.
        if (!GetParam().sum) type(" ");
        std::optional<LoglinTable> table = llm_tabulate_table(settings.spec);
        EXPECT_EQ(table ? std::optional(table->counts.sum()) : std::nullopt, GetParam().sum);
        EXPECT_EQ(was_shown("too many empty cells"), !table);
        if (!table) return;

        // Delta is set to 0 so that empty cells stay empty in the fits. After the search the
        // formula field is cleared and 1 2 typed, so that the displays below rest on the
        // independence model whatever the search found.
        std::string keys = "d0<enter>apa<esc>pa<esc>b<enter> m<ctrl_backspace>1 2<enter>";
        for (const char item : std::string("ofrslt")) {
            keys += item + std::string("<enter><enter>y");
        }
        type(keys + "my<esc><esc>");
        llm_run_analysis_menu(*table, settings);
        EXPECT_TRUE(all_keys_used());
        // Requires the sections in this order, which shows that the script got through the menu;
        // the check for bad figures would also pass on an empty listing.
        EXPECT_THAT(listing(), ContainsRegex("K-Factor.*Best Model:.*Freeman-Tukey.*Marg. Tabl."));
        EXPECT_THAT(listing(), Not(ContainsRegex("nan|inf|\\*\\*|--")));
    }
};

TEST_P(AwkwardTable, OfWeightedCasesIsRefusedOrAnalysed) {
    // Variable 3 is COUNT, so a case weighs as much as its cell holds.
    dat_weight() = {.on = true, .variable = 3};
    check(TableInputKind::raw_data);
}

TEST_P(AwkwardTable, OfFrequenciesIsRefusedOrAnalysed) {
    check(TableInputKind::coded_frequencies);
}

// The names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Files, AwkwardTable, ::testing::ValuesIn(AWKWARD_DATA),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace zem::loglinear
