/*
 * Loads data files into the session and checks what survives a change of file: the stamp, the
 * variables, the case selection and the weight. The fixture sets a selection and a weight on two
 * variables and then loads A.ZEM, so the tests start with both in place. They then rewrite that
 * file or load another, and compare the stamp and the shared session state before and after. Keys
 * for a message are typed before the call that shows it, because the call itself waits for them.
 * The last test goes below loading and reads damaged headers directly.
 */
#include "framework/data/cases/current_file.hpp"

#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/data/cases/case_reader.hpp"
#include "framework/data/cases/weight.hpp"
#include "framework/data/menus/module_menu.hpp"
#include "framework/data/selection/condition.hpp"
#include "framework/data/selection/selection_menu.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/laid_bytes.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::test {
namespace {

using ::testing::HasSubstr;

class CurrentFileTest : public ScreenTest {
protected:
    CurrentFileTest() {
        write_data_file("A.ZEM", "X,Y\n1,2\n");
        con_session().selection_state = SelectionState::on;
        dat_selection() = {.text = "V1<V2", .include = true};
        // The postfix form is laid by hand to match the text V1<V2, because nothing has compiled
        // the text at this point.
        dat_selection().compiled.postfix = {1, 2, token_less};
        dat_weight() = {.on = true, .variable = 2};
        load_data_file("A.ZEM");
    }
};

TEST_F(CurrentFileTest, ReadingTheSameFileAgainKeepsWhatWasChosen) {
    const int stamp = dat_data_file_stamp();
    // The address is kept as well as the stamp: an equal address later shows that the description
    // was not rebuilt elsewhere.
    const Variable* const second = &dat_variable(2);

    load_data_file("./a.zem");
    // One more case but the same variables, so the case count becomes 2 while the stamp stays.
    write_data_file("A.ZEM", "X,Y\n1,2\n3,4\n");
    load_data_file("./a.zem");

    EXPECT_EQ(dat_current_file().case_count(), 2);
    EXPECT_EQ(dat_data_file_stamp(), stamp);
    EXPECT_EQ(&dat_variable(2), second);
    EXPECT_TRUE(dat_selection_active());
    EXPECT_TRUE(dat_weight().on);
    EXPECT_TRUE(con_hot_keys().data_specs);
}

TEST_F(CurrentFileTest, AnotherFileKeepsOnlyASelectionThatItsVariablesCanSatisfy) {
    const int stamp = dat_data_file_stamp();
    // Even with the state reset to none, the selection is carried over to B.ZEM, which has the
    // same two variables.
    con_session().data_file_state = DataFileState::none;
    write_data_file("B.ZEM", "X,Y\n1,2\n");
    load_data_file("B.ZEM");

    EXPECT_NE(dat_data_file_stamp(), stamp);
    EXPECT_TRUE(dat_selection_active());
    EXPECT_TRUE(dat_weight().on);

    write_data_file("C.ZEM", "X,Y\n1,2\n");
    // V2 holds plain numbers in C.ZEM, so 'NO' cannot be turned into a code and the selection is
    // switched off. Its text stays as typed.
    dat_selection().text = "V1<V2 AND V2='NO'";
    type(" ");
    load_data_file("C.ZEM");
    EXPECT_TRUE(was_shown(" Case selection is OFF: Unrecognizable value"));
    EXPECT_EQ(con_session().selection_state, SelectionState::off);
    EXPECT_EQ(dat_selection().text, "V1<V2 AND V2='NO'");
}

TEST_F(CurrentFileTest, AFileThatLostAVariableLosesTheSelectionAndTheWeight) {
    const int stamp = dat_data_file_stamp();
    // With X alone, variable 2 is gone. Both the selection and the weight refer to it, yet the two
    // losses together give a single beep.
    write_data_file("A.ZEM", "X\n1\n");
    type(" ");
    load_data_file("A.ZEM");

    EXPECT_NE(dat_data_file_stamp(), stamp);
    EXPECT_TRUE(was_shown(" Case selection is OFF: Variable number out of range"));
    EXPECT_FALSE(dat_selection_active());
    EXPECT_FALSE(dat_weight().on);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(CurrentFileTest, ARebuiltFileHasItsTextValuesLookedUpAgain) {
    write_data_file("IRIS.ZEM", "LENGTH,SPECIES\n4.3,setosa\n5.8,setosa\n7.9,virginica\n");
    load_data_file("IRIS.ZEM");
    dat_selection().text = "V2='SETOSA'";
    ASSERT_TRUE(dat_recompile_selection());

    write_data_file("IRIS.ZEM", "LENGTH,SPECIES\n7.9,virginica\n5.8,setosa\n4.3,setosa\n");
    // The rewritten file is noticed without being loaded by name again. The setosa lengths must
    // come out in the new file order, 5.8 then 4.3; a 7.9 would mean that the old code now selects
    // virginica.
    ASSERT_TRUE(dat_recheck_data_file());
    std::vector<double> lengths;
    EXPECT_EQ(dat_for_each_case([&](const Case& c) { lengths.push_back(c.value(1)); }),
              PassEnd::complete);
    EXPECT_THAT(lengths, testing::ElementsAre(5.8F, 4.3F));
}

TEST_F(CurrentFileTest, IsKnownUnderEveryName) {
    std::filesystem::create_symlink("A.ZEM", "LINK.ZEM");
    // A link leads to the same file, but a copy with equal bytes is another file, so contents do
    // not decide.
    std::filesystem::copy_file("A.ZEM", "COPY.ZEM");

    EXPECT_TRUE(dat_is_current_file("LINK.ZEM"));
    EXPECT_FALSE(dat_is_current_file("COPY.ZEM"));
}

TEST_F(CurrentFileTest, ARefusalSaysWhyAndLeavesNoDataFile) {
    // Each row damages one header field of a sound file. The keys are exactly those that the
    // refusal consumes, which all_keys_used checks: the last two rows need two.
    const struct {
        std::string bytes;
        const char* keys;
        const char* text;
    } refusals[] = {
        {patched(plain_file(), 0, "PK"), " ",
         "File BAD.ZEM\nis not a RAW data file; it is not a standard ZEM  file."},
        {patched(plain_file(), 4, longs({-9874})), " ",
         "is not a RAW data file; it is a   SELECT cond.  file."},
        {patched(plain_file(), 4, longs({5})), " ", "it is not a standard ZEM  file."},
        {patched(plain_file(), 12, longs({301})), " ", "has too many variables - 301"},
        {patched(plain_file(), 8, longs({0})), "  ", "Empty file"},
        {"ZEM ", "  ", "Internal read error"},
    };
    const std::string before = screen();
    con_session().data_file_name = "BAD.ZEM";
    // BAD.ZEM has not been written yet, so the first refusal is the one for a file that was not
    // found.
    type(" ");
    EXPECT_FALSE(dat_read_file_header());
    EXPECT_TRUE(was_shown("was not found on specified disk."));

    for (const auto& refusal : refusals) {
        write_file("BAD.ZEM", refusal.bytes);
        // Counting the screens first makes at(waits) the first one that this refusal shows; at()
        // throws if none was shown.
        const std::size_t waits = screens().size();
        const int earlier_beeps = beeps();
        type(refusal.keys);

        EXPECT_FALSE(dat_read_file_header());
        EXPECT_THAT(screens().at(waits), HasSubstr(refusal.text));
        EXPECT_EQ(beeps(), earlier_beeps + 1);
        EXPECT_TRUE(all_keys_used());
    }
    EXPECT_EQ(screen(), before);
    EXPECT_FALSE(dat_has_data_file());
}

}  // namespace
}  // namespace zem::test
