/*
 * Drives the module menu and its panel of function keys with typed keys, then checks the screen,
 * the session state and the cases that a pass over the data delivers. The fixture writes two small
 * data files, and its run method plays a key string through a menu whose one item, g, accepts.
 * Weight, condition and data file are state shared by the whole program, so a second run in a test
 * continues from what the first one left. Later tests turn to the names of new files: which are
 * refused, which need leave to overwrite, and that refused files keep their contents.
 */
#include <filesystem>

#include "framework/console/screen/frames.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/current_file.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/dialogs/file_dialogs.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/data/selection/selection_file.hpp"
#include "framework/data/selection/selection_menu.hpp"
#include "framework/output/listing/output_control.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// In A.ZEM the second case has weight 0, so weighting by W removes X = 2 from a pass. B.ZEM has a
// single variable, so neither that weight nor a condition on V2 could apply to it.
class ModuleMenuPanel : public test::ScreenTest {
protected:
    ModuleMenuPanel() {
        test::write_data_file("A.ZEM", "X,W\n1,2\n2,0\n3,1\n4,1\n");
        test::write_data_file("B.ZEM", "Y\n7\n8\n");
    }

    MenuEnd run(std::string_view keys, std::vector<Key> forgetting_keys = {}) {
        MenuState state;
        const Menu menu{
            .row = 5, .column = 6, .items = {{"g - Go", [&] { state.accepted = true; }}}};
        // The keys have to be typed before the menu runs, because the menu reads them until it
        // ends.
        type(keys);
        const MenuEnd end =
            dat_run_module_menu({.screen = {.menu = [&] { return menu; }, .draw = con_clear_screen},
                                 .panel_row = 20,
                                 .forget_variables = [this] { ++forgotten; },
                                 .forgetting_keys = std::move(forgetting_keys)},
                                state);
        // A key left over means that the menu ended sooner than the test intended.
        EXPECT_TRUE(all_keys_used());
        return end;
    }

    // Gives the first variable of the cases that a pass delivers, after weight and selection have
    // had their effect.
    static std::vector<double> values_read() {
        std::vector<double> values;
        EXPECT_EQ(dat_for_each_case([&](const Case& c) { values.push_back(c.value(1)); }),
                  PassEnd::complete);
        return values;
    }

    int forgotten = 0;
};

TEST_F(ModuleMenuPanel, WeightAndSelectionNeedADataFile) {
    // The blank behind each function key answers the message that the key brings up.
    run("<f2> <f8> <esc>");
    EXPECT_EQ(beeps(), 2);
    EXPECT_TRUE(was_shown(" First select a data file"));
}

TEST_F(ModuleMenuPanel, LoadsAFileAndAppliesWeightAndCondition) {
    // F8 inside the editor switches from leaving out the cases that satisfy the expression to
    // keeping them. The first expression ends in "and" and is refused, so Ctrl-Backspace clears it
    // before the second is typed. The n declines to save.
    EXPECT_EQ(run("<f1>a<enter><f2>2<enter><f8>e<f8>v1<lt>4 and<enter><ctrl_backspace>"
                  "v1<lt>4<enter>yng"),
              MenuEnd::accepted);
    EXPECT_TRUE(was_shown("Logical expression expected"));
    EXPECT_THAT(row(21), HasSubstr("F2 - weight:     W"));
    // V1<4 keeps 1, 2 and 3, and the weight 0 then removes 2.
    EXPECT_THAT(values_read(), ElementsAre(1, 3));
}

TEST_F(ModuleMenuPanel, AnotherFileDropsVariablesWeightAndSelection) {
    test::load_data_file("A.ZEM");
    // Without F8 in the editor the condition leaves out what satisfies it: V1=1 drops the first
    // case, the weight drops the second, and 3 and 4 remain.
    run("<f2>2<enter><f8>ev1=1<enter>yng");
    EXPECT_EQ(forgotten, 0);
    EXPECT_THAT(values_read(), ElementsAre(3, 4));

    // The n declines to save the old condition, which would be lost with its file.
    run("<page_down> b<enter>ng");
    EXPECT_EQ(forgotten, 1);
    EXPECT_THAT(values_read(), ElementsAre(7, 8));
}

TEST_F(ModuleMenuPanel, EscLeavesThePanelForTheMenu) {
    test::load_data_file("A.ZEM");
    // Page-Down goes from the menu into the panel. The first Esc returns to the menu, where g is
    // an item again; a second Esc leaves the menu itself.
    EXPECT_EQ(run("<page_down><down><esc>g"), MenuEnd::accepted);
    EXPECT_EQ(run("<page_down><esc><esc>"), MenuEnd::escape);
}

TEST_F(ModuleMenuPanel, F1KeepsTheFileUntilANameIsEnteredAndOffersItsNameAgain) {
    test::load_data_file("A.ZEM");
    // The last "n" declines to save the condition as the menu is left.
    run("<f2>2<enter><f8>ev1>1<enter>yn<f1><esc><esc>n", {Key::f1});
    EXPECT_TRUE(dat_has_data_file());
    EXPECT_EQ(forgotten, 0);
    EXPECT_THAT(row(20), HasSubstr("F1 - data file:  A.ZEM"));
    EXPECT_THAT(row(21), HasSubstr("F2 - weight:     W"));
    EXPECT_THAT(row(21), HasSubstr("F8 - select:   ON"));

    // Enter takes the offered name. Entering the same file again still counts as a new choice: the
    // variables are forgotten, and weight and condition go, so all four cases are read.
    run("<f1><enter>g", {Key::f1});
    EXPECT_EQ(forgotten, 1);
    EXPECT_THAT(values_read(), ElementsAre(1, 2, 3, 4));
}

TEST_F(ModuleMenuPanel, ASavedConditionLooksUpItsTextsInTheFileAsItIsNow) {
    constexpr std::string_view SPECIES =
        "LENGTH,SPECIES\n4.3,SETOSA\n5.8,SETOSA\n7,VERSICOLOR\n7.9,VIRGINICA\n";
    test::write_data_file("IRIS.ZEM", SPECIES);
    test::load_data_file("IRIS.ZEM");
    // Compiled while SETOSA comes first in the file and so has code 1; the selection file stores
    // that code together with the text.
    const SelectionCondition setosa{.text = "V2='SETOSA'",
                                    .include = true,
                                    .compiled = std::get<CompiledCondition>(dat_compile_condition(
                                        "V2='SETOSA'", dat_current_file().description()))};
    ASSERT_TRUE(dat_write_selection_file("IRIS.s", "setosa", setosa, dat_current_file()));
    // Sets up what a following program finds: a session that names IRIS.s as active, and no
    // condition in memory. The menu then has to get the condition from the file.
    const auto start_again_with = [&](std::string_view rows) {
        test::write_data_file("IRIS.ZEM", rows);
        con_session().selection_state = SelectionState::on;
        con_session().selection_file_name = "IRIS.s";
        dat_selection() = {};
    };

    // In reverse order the file codes VIRGINIC as 1, which the selection file holds for SETOSA.
    start_again_with("LENGTH,SPECIES\n7.9,VIRGINICA\n7,VERSICOLOR\n5.8,SETOSA\n4.3,SETOSA\n");
    run("g");
    // Reusing the stored code 1 would give 7.9, the VIRGINICA case. The F suffix is needed because
    // the file holds 4-byte values, and 5.8F is not the double 5.8.
    EXPECT_THAT(values_read(), ElementsAre(5.8F, 4.3F));
    EXPECT_THAT(row(21), HasSubstr("F8 - select:   IRIS.s"));

    // No row has SETOSA any more, so the text cannot be compiled. Selection goes off and all cases
    // are read, rather than none.
    start_again_with("LENGTH,SPECIES\n7.9,VIRGINICA\n7,VERSICOLOR\n");
    run(" g");
    EXPECT_TRUE(was_shown(" Case selection is OFF: Unrecognizable value"));
    EXPECT_EQ(con_session().selection_state, SelectionState::off);
    EXPECT_THAT(values_read(), ElementsAre(7.9F, 7));

    start_again_with("LENGTH\n7.9\n4.3\n");
    run(" g");
    EXPECT_TRUE(was_shown(" Case selection is OFF: Variable number out of range"));
    // The selection file itself could be read, so the message must give the reason from the
    // compiler and not blame the file.
    EXPECT_FALSE(was_shown("can no longer be accessed"));
    EXPECT_EQ(con_session().selection_state, SelectionState::off);
    EXPECT_THAT(values_read(), ElementsAre(7.9F, 4.3F));
}

TEST_F(ModuleMenuPanel, ShowsWhatTheHotKeyMenuChangedBeforeTheNextKey) {
    test::load_data_file("A.ZEM");
    // Behind the hot-key menu only Esc keys follow, so the panel has to show the new printer state
    // without a key of its own.
    run("<f9><f4><f4><esc><esc>");
    EXPECT_THAT(row(20), HasSubstr("F4 - printer:  ON"));
}

TEST_F(ModuleMenuPanel, AFileReplacedOnDiskSendsScreensBackToTheMenu) {
    test::load_data_file("A.ZEM");
    EXPECT_TRUE(dat_recheck_data_file());
    test::write_data_file("A.ZEM", "Y\n7\n");
    // The recheck fails as soon as the file on disk is no longer the one that was loaded. The next
    // run then forgets the variables chosen from it and reads the new contents.
    EXPECT_FALSE(dat_recheck_data_file());
    run("g");
    EXPECT_EQ(forgotten, 1);
    EXPECT_THAT(values_read(), ElementsAre(7));
}

TEST_F(ModuleMenuPanel, OnlyASavedConditionStaysOnForTheNextProgram) {
    test::load_data_file("A.ZEM");
    // The last n declines to save as the menu is left, and an unsaved condition is then switched
    // off for the session.
    run("<f8>ev1=1<enter>yn<esc>n");
    EXPECT_EQ(con_session().selection_state, SelectionState::off);

    // The old expression is offered again, so Enter suffices. The second y asks for saving, the
    // next Enter takes the offered name A.s, and "few" becomes the header.
    run("<f8>e<enter>yy<enter>few<enter> <esc>");
    EXPECT_TRUE(was_shown("is SAVED as A.s"));
    // With the copy in memory emptied, the condition can only come back from A.s.
    dat_selection() = {};
    run("g");
    EXPECT_THAT(values_read(), ElementsAre(2, 3, 4));
    EXPECT_THAT(row(25), HasSubstr("file: A.s  few"));

    // F8 on an active selection switches it off; l then loads the saved file again.
    run("<f8>g");
    EXPECT_THAT(values_read(), ElementsAre(1, 2, 3, 4));
    run("<f8>l<enter>g");
    EXPECT_THAT(values_read(), ElementsAre(2, 3, 4));
}

TEST_F(ModuleMenuPanel, AnAbandonedConditionIsOfferedAgain) {
    test::load_data_file("A.ZEM");
    // F9 and Esc abandon the expression before Enter, so no selection applies, but its text is
    // kept for the next edit.
    run("<f8>ev1=1<f9><esc>g");
    EXPECT_THAT(values_read(), ElementsAre(1, 2, 3, 4));
    run("<f8>e<enter>yng");
    EXPECT_THAT(values_read(), ElementsAre(2, 3, 4));
}

TEST_F(ModuleMenuPanel, ATextThatSeveralMatchInAnyCaseIsRefusedWithTheirNames) {
    test::write_data_file("ANSWERS.ZEM", "N,ANSWER\n1,Yes\n2,yes\n3,YES\n4,yes\n5,no\n");
    test::load_data_file("ANSWERS.ZEM");
    // 'yEs' matches three text values apart from case and is refused; 'yes' is written exactly so
    // in cases 2 and 4. F8 makes these the cases that are kept.
    run("<f8>e<f8>v2='yEs'<enter><ctrl_backspace>v2='yes'<enter>yng");
    EXPECT_TRUE(was_shown(" Write one as it is: 'Yes' 'yes' 'YES'        edit logical expression"));
    EXPECT_THAT(values_read(), ElementsAre(2, 4));
}

TEST_F(ModuleMenuPanel, EscKeepsWhatWasTypedLast) {
    test::load_data_file("A.ZEM");
    // Two presses of F8 cancel each other, so the condition still leaves out what satisfies it. In
    // the end 2, 3 and 4 are left out and 1 remains.
    run("<f8>ev1=2<f8><f8> or v1=3<esc>g");
    EXPECT_EQ(dat_selection().text, "v1=2 or v1=3");
    run("<f8>e<end> or v1=4<esc>g");
    EXPECT_EQ(dat_selection().text, "v1=2 or v1=3 or v1=4");
    run("<f8>e<enter>yng");
    EXPECT_THAT(values_read(), ElementsAre(1));
}

TEST_F(ModuleMenuPanel, AcceptanceOpensTheOutputDevice) {
    test::load_data_file("A.ZEM");
    // The questions about the output file come only after g has accepted the menu; the two Enters
    // take what is offered.
    run("<f4>g<enter><enter>");
    EXPECT_EQ(out_control().output_mode, OutputMode::disk);
    EXPECT_TRUE(dat_file_exists("A.d"));
}

TEST_F(ModuleMenuPanel, AListingTakesThePlaceOfNoFileInTheFormatOfTheData) {
    test::load_data_file("A.ZEM");
    const std::string other_data = test::read_file("B.ZEM");
    // "b" leads to B.ZEM, which is refused outright, without the question whether to overwrite,
    // although it is not the loaded file.
    run("<f4>gb<enter> c<enter><enter>");
    EXPECT_TRUE(was_shown(" Do not overwrite"));
    EXPECT_FALSE(was_shown(" OVERWRITE? (Y/N)"));
    EXPECT_EQ(test::read_file("B.ZEM"), other_data);
    EXPECT_TRUE(out_control().disk_listing.value().file.is_named("c.ZEM"));
}

/// Files that the system needs, under other names that lead to them.
class FilesOfTheSystem : public ModuleMenuPanel {
protected:
    FilesOfTheSystem() {
        test::write_file("conf_zem", "state");
        test::write_file("zemAlt03.mac", "keys");
        test::write_file("SUR.HLP", "help");
        test::write_file("tool", "#!/bin/sh\n");
        // The add option matters: the default replaces all permissions, and the file could then no
        // longer be read back for the comparison.
        std::filesystem::permissions("tool", std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        for (const auto& [file, _] : FILES) {
            // Kept in the order of FILES, because expect_unchanged pairs the two by index.
            before.push_back(test::read_file(file));
        }
    }

    void expect_unchanged() const {
        for (std::size_t i = 0; i < std::size(FILES); ++i) {
            EXPECT_EQ(test::read_file(FILES[i].first), before[i]) << FILES[i].first;
        }
    }

    /// Each name refused, and a key for its message.
    static std::string refused_names() {
        std::string keys;
        for (const auto& [_, name] : FILES) {
            keys += std::string(name) + "<enter> ";
        }
        return keys;
    }

    // First the name on disk, then the name to type, which differs in case, in a dot at its end or
    // in a missing ending. A plain comparison of names would not find them equal.
    static constexpr std::pair<const char*, const char*> FILES[] = {
        {"B.ZEM", "b"},
        {"conf_zem", "conf_zem."},
        {"zemAlt03.mac", "ZEMALT03.MAC"},
        {"SUR.HLP", "sur.hlp"},
        {"tool", "tool."}};
    std::vector<std::string> before;
};

TEST_F(FilesOfTheSystem, AListingTakesThePlaceOfNone) {
    test::load_data_file("A.ZEM");
    run("<f4>g" + refused_names() + "c<enter><enter>");
    EXPECT_TRUE(was_shown(" Do not overwrite"));
    EXPECT_FALSE(was_shown(" OVERWRITE? (Y/N)"));
    // One beep for each refused name, and none for "c".
    EXPECT_EQ(beeps(), std::ssize(FILES));
    expect_unchanged();
    EXPECT_TRUE(out_control().disk_listing.value().file.is_named("c.ZEM"));
}

TEST_F(ModuleMenuPanel, AListingBecomesNoFileThatTheSystemWouldReadLater) {
    // Not there yet, but each would be found under its own name, whatever the case.
    test::load_data_file("A.ZEM");
    // None of these files exists, so a check for existing files would let them pass; the name
    // alone has to be refused.
    run("<f4>gCONF_ZEM.<enter> ./zemalt05.MAC<enter> sub/dis.hlp<enter> c<enter><enter>");
    EXPECT_EQ(beeps(), 3);
    EXPECT_TRUE(out_control().disk_listing.value().file.is_named("c.ZEM"));
    for (const char* name : {"CONF_ZEM", "zemalt05.MAC", "conf_zem"}) {
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
    }
}

TEST_F(FilesOfTheSystem, ASavedConditionTakesThePlaceOfAnotherConditionOnly) {
    test::load_data_file("A.ZEM");
    const std::string condition_text = "V1<4";
    const auto compiled = dat_compile_condition(condition_text, dat_current_file().description());
    dat_selection() = {.text = condition_text,
                       .include = true,
                       .changed = true,
                       .compiled = std::get<CompiledCondition>(compiled)};
    ASSERT_TRUE(dat_write_selection_file("OLD.s", "old", {.text = "V1=1"}, dat_current_file()));

    // After the five refusals "old.s" finds OLD.s, which is a condition and may be replaced. The
    // Enter behind the header agrees to overwriting.
    type("y" + refused_names() + "old.s<enter>new header<enter><enter> ");
    con_ask_save_selection();
    EXPECT_TRUE(all_keys_used());
    EXPECT_EQ(beeps(), std::ssize(FILES));
    expect_unchanged();
    EXPECT_TRUE(was_shown(" OVERWRITE? (Y/N)"));
    // Read under the old spelling, which shows that OLD.s itself was replaced and no second file
    // was made beside it.
    const auto saved = std::get<SelectionFile>(dat_read_selection_file("OLD.s", 2));
    EXPECT_EQ(saved.condition.value().text, condition_text);
    EXPECT_EQ(saved.header, "new header");
}

TEST_F(ModuleMenuPanel, ANewFileIsNeverTheDataFileAndOverwritesOnlyWithLeave) {
    test::load_data_file("A.ZEM");
    // "./a" leads to the loaded A.ZEM and is refused. B.ZEM may be replaced with leave, which the
    // n withholds, so the name is asked for again.
    type("./a<enter> b<enter><enter>nc<enter>title<enter>");
    const auto file = dat_enter_new_file_name({.prompt = "Name", .default_name = "noname"});
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "c.ZEM");
    EXPECT_EQ(file->header, "title");
    EXPECT_TRUE(was_shown(" Do not overwrite"));
    EXPECT_TRUE(was_shown(" OVERWRITE? (Y/N)"));
}

// A saved table or classification never replaces a file that the system keeps, in this folder
// or in another program's.
TEST_F(ModuleMenuPanel, ANewFileIsNeverAKeptFile) {
    std::filesystem::create_directory("other");
    for (const char* name :
         {"meta0000.svg", "LASTPLOT.ZGX", "config.gra", "other/conf_zem", "other/zemAlt01.mac"}) {
        test::write_file(name, "kept");
    }
    // Some of the typed names differ from the files in case or by a dot at the end, and two lie in
    // another folder; all five must be refused before table.ZEM is accepted.
    type(
        "meta0000.svg<enter><ctrl_backspace>lastplot.zgx<enter><ctrl_backspace>config.gra<enter>"
        "<ctrl_backspace>other/conf_zem.<enter><ctrl_backspace>other/zemalt01.mac<enter>"
        "<ctrl_backspace>table.ZEM<enter><enter>");
    const auto file = dat_enter_new_file_name({.prompt = "Table", .default_name = "noname"});
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "table.ZEM");
    EXPECT_EQ(beeps(), 5);
}

}  // namespace
}  // namespace zem
