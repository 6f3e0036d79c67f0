/*
 * Plays keys into the menu that states a design and checks the settings it leaves behind. The
 * answers build on each other: variables come first, then their codes or the repeated measures,
 * and then nesting, random factors and the control group. The tests follow that order, break it to
 * see the refusals, and go back to earlier questions to see which later answers are dropped.
 * Settings last through a test, so a second script continues from the first unless the test resets
 * them.
 */
#include "modules/anova/setup/main_menu.hpp"

#include "framework/data/files/file_header.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::anova {
namespace {

using testing::ElementsAre;

/// Two groupings, then fifteen measurements.
class MainMenu : public test::ScreenTest {
protected:
    MainMenu() {
        test::write_data_set("DATA.ZEM", "anova/effects_obrien");
        test::load_data_file("DATA.ZEM");
    }

    MenuEnd play(const std::string& keys) {
        // The keys must be queued first, because the menu returns only when it is accepted or
        // left. Each script therefore has to end the menu itself.
        type(keys);
        const MenuEnd end = mnv_run_main_menu(settings);
        EXPECT_TRUE(all_keys_used());
        return end;
    }

    Settings settings;
    // Both refer into the settings, so they stay valid and show the new values after settings =
    // {}.
    const AnovaDesign& design = settings.stated.design;
    const AnovaSelection& selection = settings.stated.selection;
};

// Variable 2 is named before variable 1, so the first factor is variable 2 with two codes and the
// second is variable 1 with three. The 12 dependent variables can be shared out over the 2 * 3
// repeated measures.
const std::string VARIABLES = "v2 1<enter>3-14<enter>";
const std::string CODED = VARIABLES + "o1 2<enter>1-3<enter>";
const std::string TWO_BY_THREE = "w2<enter>1<enter>2<enter><right> <enter>3<enter><enter>";

TEST_F(MainMenu, EnterWaitsUntilThereIsAFactorWithItsLevels) {
    EXPECT_EQ(play("<enter>" + VARIABLES + "<enter><esc>"), MenuEnd::escape);
    EXPECT_TRUE(was_shown("Select codes (o)"));

    settings = {};
    // A design without independent variables is accepted once the repeated measures supply its
    // factors.
    EXPECT_EQ(play("v<enter>3-14<enter><enter>" + TWO_BY_THREE + "<enter>"), MenuEnd::accepted);
    EXPECT_TRUE(was_shown("Specify design"));
    EXPECT_EQ(design.within.at(1).name, "RFACTOR2");
    EXPECT_EQ(design.within.at(1).levels, 3);
}

TEST_F(MainMenu, RefusesWithItsMessages) {
    const std::string four_factors = "v1-4<enter>5-16<enter>";
    // The limits follow from the scripts: 4 + 6 factors exceed 9, 13 levels exceed the 12
    // dependent variables, and 5 does not divide 12. Variable 2 is the first factor, so answering
    // 2 nests it in itself; it has two codes, so 3 levels are too many.
    const std::vector<std::pair<std::string, std::string>> refusals{
        {"c ", "FIRST SELECT DEP. VARIABLES"},
        {"o ", "First select independent variables (press v)."},
        {"w ", "First select dependent variables."},
        {VARIABLES + "n ", "first SELECT CODES"},
        {VARIABLES + "r ", "First select codes for independent variables."},
        {"v1<enter>3<enter>i ", "Specify this design as a one-way ANOVA."},
        {VARIABLES + "c3<enter> <esc>", "invalid covariates  Press"},
        {VARIABLES + "c1<enter> <esc>", "invalid covariates. Press"},
        {four_factors + "w6<enter> ", "Too many factors; max = 9."},
        {CODED + "w1<enter><enter> <esc>", "specified with 0 levels"},
        {CODED + "w1<enter> <enter>1<enter><esc><esc>", "min=2"},
        {CODED + "w1<enter> <enter>13<enter><esc><esc>", "too many"},
        {CODED + "w1<enter> <enter>5<enter><enter> <esc>", "evenly divisible"},
        {CODED + "ny2<enter> <esc>", "Too many  "},
        {CODED + "ny1<enter>2<enter> <esc>", "cannot be nested in itself"},
        {CODED + "ny1<enter>3<enter> <esc>", "not a valid independent variable"},
        {CODED + "ny1<enter>1<enter>3<enter> <esc>", "Invalid number of levels."},
        {CODED + TWO_BY_THREE + "nnny1<enter>1<enter> <esc>", "Invalid factor number."},
    };
    for (const auto& [keys, message] : refusals) {
        settings = {};
        const int before = beeps();
        // Screens of earlier rows still count as shown, so each message has to be absent before
        // its own script runs. Otherwise the check after it would prove nothing.
        EXPECT_FALSE(was_shown(message)) << message;
        play(keys + "<esc>");
        EXPECT_TRUE(was_shown(message)) << message;
        EXPECT_EQ(beeps(), before + 1) << message;
    }
}

TEST_F(MainMenu, NestingTakesVariableNumbersAndRepeatedMeasuresClearIt) {
    // The second factor is nested in variable 2, which is the first factor and so bit 0. Among the
    // repeated measures the answer 1 means the first of them, which is bit 2 because the two
    // groupings come before it.
    play(CODED + TWO_BY_THREE +
         "nny1<enter>2<enter>2<enter>ny1<enter>1<enter>rfrxfri9<enter><esc>");
    EXPECT_EQ(design.between[1].nested_in, FactorSet(0b1));
    EXPECT_EQ(design.between[1].levels, 2);
    EXPECT_EQ(design.within[1].nested_in, FactorSet(0b100));
    EXPECT_TRUE(design.between[1].random && design.within[1].random && !design.within[0].random);
    EXPECT_EQ(design.control_group_code, 9);

    // Opening both questions again and leaving them with <esc> keeps the repeated measures but
    // drops the nesting, the random factor and the control group.
    play("w<esc>i<esc><esc>");
    EXPECT_EQ(design.within.size(), 2U);
    EXPECT_TRUE(design.between[1].nested_in.none() && !design.between[1].random);
    EXPECT_FALSE(design.control_group_code);
}

TEST_F(MainMenu, EscapeLeavesNoHalfOfAnAnswer) {
    // The first factor is answered in full, but <esc> at the second one withdraws the whole
    // question. The same holds for the random factors.
    play(CODED + "ny1<enter>1<enter>2<enter><esc>rr<esc><esc>");
    EXPECT_TRUE(design.between[0].nested_in.none() && !design.between[0].random);
    // The codes from the first script are lost as well when their question is opened and left with
    // <esc>.
    play("w1<enter> <enter>3<enter><esc>o<esc><esc>");
    EXPECT_TRUE(design.within.empty());
    EXPECT_TRUE(settings.stated.lacks_codes());
}

TEST_F(MainMenu, WhatClearsTheCovariatesAndTheDesign) {
    play(CODED + "c15 16<enter><f4><f4><f4><esc>");
    EXPECT_THAT(selection.covariates, ElementsAre(15, 16));
    play("c<esc>");
    EXPECT_THAT(selection.covariates, ElementsAre());
    // Confirming the same variables keeps the covariate but clears the codes, so they have to be
    // selected again.
    play("c15<enter>v<enter><enter><esc>");
    EXPECT_THAT(selection.covariates, ElementsAre(15));  // as many dependent variables as before
    EXPECT_THAT(selection.independents, ElementsAre(2, 1));
    EXPECT_TRUE(settings.stated.lacks_codes());
    // The edit turns 3-14 into 3-13. With 11 dependent variables instead of 12 the covariates go.
    play("v<enter><backspace>3<enter><esc>");
    EXPECT_THAT(selection.covariates, ElementsAre());
    EXPECT_EQ(selection.dependents.size(), 11U);
    // The edit turns 3-13 into 5-15, again 11 variables, so here it is the overlap with covariate
    // 15 that clears it.
    play("c15<enter>v<enter><home><del>5<end><backspace>5<enter><esc>");  // 5-15 holds it
    EXPECT_THAT(selection.covariates, ElementsAre());
    play("<page_down><esc><esc>");
    EXPECT_THAT(selection.dependents, ElementsAre());
}

TEST_F(MainMenu, WarnsOnceOfAFileWithoutMissingDataCodes) {
    constexpr std::string_view WARNING = "Missing data are set to default values";
    play("<esc>");
    EXPECT_FALSE(was_shown(WARNING));

    test::write_data_file("BARE.ZEM", "A,B\n1,2\n");
    // The header is read back, stripped of its missing data codes and written over the same number
    // of bytes at the start of the file, which leaves the cases behind it in place.
    auto header = std::get<StoredHeader>(
        dat_read_header_blocks(platform::File::open("BARE.ZEM").value(), FileType::raw));
    header.blocks[missing_codes_block].clear();
    const std::string head = dat_encode_header(header);
    test::write_file("BARE.ZEM", test::read_file("BARE.ZEM").replace(0, head.size(), head));
    test::load_data_file("BARE.ZEM");
    play("<esc>");
    EXPECT_THAT(screens().back(), testing::HasSubstr(WARNING));
    play("<esc>");
    // Only the last screen is looked at, since the warning from the run before is still among the
    // earlier ones.
    EXPECT_THAT(screens().back(), testing::Not(testing::HasSubstr(WARNING)));
}

}  // namespace
}  // namespace zem::anova
