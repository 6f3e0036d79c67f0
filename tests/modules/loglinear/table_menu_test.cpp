/*
 * Drives the table menu with typed keys and checks the specification it leaves behind. The fixture
 * loads one case of seven variables, and run() queues the keys, lets the menu read them and
 * requires that none is left over. The specification outlives a run, so a second run in the same
 * test starts from the result of the first.
 */
#include "modules/loglinear/setup/table_menu.hpp"

#include "loglinear_screens.hpp"

namespace zem::loglinear {
namespace {

using ::testing::ElementsAre;

class TableMenu : public LoglinearScreens {
protected:
    TableMenu() { load("A,B,C,D,E,F,G\n1,1,1,1,1,1,1\n"); }

    MenuEnd run(std::string_view keys) {
        type(keys);
        const MenuEnd end = llm_specify_table(spec);
        EXPECT_TRUE(all_keys_used());
        return end;
    }

    LoglinSpec spec;
};

TEST_F(TableMenu, EnterLeadsThroughWhatCodedFrequenciesStillNeed) {
    // A single variable is refused, and so is variable 1 as the frequency, since it already
    // supplies codes. The tilde is typed for a minus sign.
    ASSERT_EQ(run("iv3<enter> 3 1<enter>"
                  "<enter>1<enter> 2<enter>"
                  "<enter>5 ~32000<enter>1-49<enter><enter>"),
              MenuEnd::accepted);
    EXPECT_TRUE(was_shown("Select at least two variables."));
    EXPECT_TRUE(was_shown("This variable contains codes that specify the table."));
    // The frequency variable comes last, after the factors in the order typed.
    EXPECT_THAT(spec.all_variables(), ElementsAre(3, 1, 2));
    EXPECT_THAT(levels_of(spec.factors), ElementsAre(2, 49));
    EXPECT_EQ(spec.factors[0].label, "C");
    EXPECT_THAT(spec.factors[0].codes, ElementsAre(5, -32000));

    EXPECT_EQ(run("<enter>"), MenuEnd::accepted);  // the table is still there on return
    // A new choice of variables drops both the frequency variable and the factors that rested on
    // the old one.
    run("v1 2<enter><esc>");
    EXPECT_EQ(spec.frequency_variable, 0);
    EXPECT_TRUE(spec.factors.empty());
}

TEST_F(TableMenu, RefusesMoreThan2500CellsHoweverMany) {
    std::string keys = "v1-7<enter>c";
    for (int factor = 0; factor < 7; ++factor) {
        keys += "1-32<enter>";  // 2^35 cells
    }
    run(keys + " <esc><esc>");
    EXPECT_TRUE(was_shown("Total number of elements in table > max (=2500)."));
    EXPECT_TRUE(spec.factors.empty());
}

TEST_F(TableMenu, ATypedTableKeepsToItsLimits) {
    ASSERT_EQ(run("iiv1<enter>t8<enter>2<enter>50<enter>1<enter>49<enter><enter>"
                  "3<enter>eyes<enter><enter>"),
              MenuEnd::accepted);
    EXPECT_EQ(beeps(), 2);
    EXPECT_TRUE(was_shown("maximum number of levels per factor is 49"));
    // The 8, 50 and 1 leave no trace in the table. An empty label becomes FACTOR_1, and a typed
    // one is put in capitals.
    EXPECT_THAT(levels_of(spec.factors), ElementsAre(49, 3));
    EXPECT_EQ(spec.factors[0].label, "FACTOR_1");
    EXPECT_EQ(spec.factors[1].label, "EYES");

    // 49 x 3 x 17 would be 2499 cells, but 18 levels make 2646, and the earlier table is gone as
    // well.
    run("t3<enter><enter><enter><enter><enter>18<enter><enter> <esc>");  // 49 x 3 x 18
    EXPECT_TRUE(was_shown("greater than 2500 (max=2500)"));
    EXPECT_TRUE(spec.factors.empty());
}

TEST_F(TableMenu, AnotherDataFileForgetsTheVariablesAndTheTable) {
    test::write_data_file("OTHER.ZEM", "X,Y\n1,1\n");
    run("iv6 7<enter>f5<enter>c1 2<enter>1 2<enter><page_down> OTHER<enter><esc><esc>");
    EXPECT_TRUE(was_shown("OTHER.ZEM"));
    EXPECT_TRUE(spec.all_variables().empty());
    EXPECT_TRUE(spec.factors.empty());
}

TEST_F(TableMenu, AnotherDataFileKeepsATypedTable) {
    test::write_data_file("OTHER.ZEM", "X,Y\n1,1\n");
    // These factors have levels but no codes from a variable, so they outlast the file while the
    // chosen variables do not.
    run("iiv1<enter>t2<enter>2<enter><enter>3<enter><enter><f1>OTHER<enter><esc>");
    EXPECT_TRUE(spec.variables.empty());
    EXPECT_THAT(levels_of(spec.factors), ElementsAre(2, 3));
}

}  // namespace
}  // namespace zem::loglinear
