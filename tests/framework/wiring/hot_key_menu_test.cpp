/*
 * Drives the hot-key menu and the file picker with typed keys, then looks at the screens shown and
 * at the state left behind. Keys are queued before the call that reads them, so each sequence must
 * also contain the keys that answer messages and leave the menu. Small scripts stand in for the
 * viewer program and write down the name they were given, which shows what was passed to it.
 */
#include <filesystem>

#include "framework/console/keys/break_check.hpp"
#include "framework/console/keys/hot_keys.hpp"
#include "framework/console/keys/key_reader.hpp"
#include "framework/console/screen/screen.hpp"
#include "framework/console/services.hpp"
#include "framework/console/session/session_state.hpp"
#include "framework/output/listing/output_control.hpp"
#include "tests/support/data_fixtures.hpp"
#include "tests/support/screen_test.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {
namespace {

namespace fs = std::filesystem;

class HotKeyMenu : public ScreenTest {
protected:
    // The full stop typed last proves that the menu has closed: it reaches con_read_key only when
    // the keys before it were used up and the menu no longer reads. The given keys must therefore
    // end by leaving the menu.
    void use_menu(std::string_view keys) {
        type("<f9>" + std::string(keys) + ".");
        EXPECT_EQ(con_read_key(), key_of('.'));
        EXPECT_TRUE(all_keys_used());
    }

    // Counts the screens shown so far that carry the message, so a test has to answer each refusal
    // with a key of its own.
    int times_refused() const {
        return static_cast<int>(std::ranges::count_if(screens(), [](const std::string& shown) {
            return shown.find("Press any key") != std::string::npos;
        }));
    }
};

using FilePicker = ScreenTest;

// The script keeps its first argument in the file viewed. echo ends it with a newline, which the
// expected contents include.
void write_viewer(const ProgramFolder& programs, const std::string& name) {
    programs.write(name, "echo \"$1\" >viewed");
}

TEST_F(HotKeyMenu, ChangesTheOutputDeviceOnlyWhenItIsLeft) {
    use_menu("<f5><esc>");
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(out_control().report_style, ReportStyle::brief);

    start_listing();
    // PRINTER appears on the way, but the third F4 has moved on from it by the time Enter leaves
    // the menu, so the disk listing stays open.
    use_menu("<f4><f5><f5><f4><f4><enter>");
    EXPECT_TRUE(was_shown("F4  - output:  PRINTER"));
    EXPECT_EQ(out_control().report_style, ReportStyle::short_form);
    EXPECT_TRUE(out_control().disk_listing);

    // Two steps down and a blank do the same as one F4. The printer is chosen when the menu is
    // left, here by Esc, and the disk listing is closed then.
    use_menu("<down><down> <esc>");
    EXPECT_EQ(out_control().output_mode, OutputMode::printer);
    EXPECT_TRUE(out_control().printer_open);
    EXPECT_FALSE(out_control().disk_listing);
}

// The cursor and the position for further text are separate, and both must survive the menu. The
// 14 characters written from column 60 leave the position at 74, while the cursor was set to 62.
TEST_F(HotKeyMenu, LeavesTheScreenAndTheCursorOfAFieldAsTheyWere) {
    con_put_text(5, 60, "under the menu");
    con_set_cursor({5, 62});
    const std::string before = screen();
    use_menu("<f6>Trial 7<enter><esc>");
    EXPECT_EQ(out_control().job_header, "Trial 7");
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(con_frame().cursor_column, 62);
    EXPECT_EQ(con_get_position().column, 74);
}

TEST_F(HotKeyMenu, RefusesTheServicesThatAreSwitchedOff) {
    const HelpPage page(2);
    con_set_hot_keys(1 << 9);
    EXPECT_EQ(con_help_page_word(), -2);
    // Eight keys are tried and the blank after each answers its refusal, so eight messages are
    // expected.
    use_menu("<f1> <f3> <f4> <f5> <f6> <f8> <f9> <f10> <esc>");
    EXPECT_EQ(times_refused(), 8);

    con_set_hot_keys(HOT_KEY_WORD);
    EXPECT_EQ(con_help_page_word(), 2);
    out_names_switch_on();
    // No data file is loaded here, so data_specs stays off even after the names are switched on.
    // With a loaded file, as in the next test, the same call leaves it on.
    EXPECT_FALSE(con_hot_keys().data_specs);
}

TEST_F(HotKeyMenu, ReviewsAndViewsTheCurrentDataFile) {
    write_data_file("trial.zem", "TIME,DOSE\n1,2\n");
    load_data_file("trial.zem");
    const ProgramFolder programs;
    write_viewer(programs, "ZEM_QDAT.EXE");
    out_names_switch_on();
    use_menu("<f10><esc><f1><enter><esc>");
    EXPECT_TRUE(was_shown("V A R I A B L E  L I S T"));
    EXPECT_TRUE(was_shown("DOSE"));
    EXPECT_EQ(read_file("viewed"), "trial.zem\n");
    EXPECT_TRUE(con_hot_keys().data_specs);
}

TEST_F(FilePicker, PutsTheChosenNameBehindTheDirectoryOfThePattern) {
    fs::create_directory("sub");
    for (const char* name : {"sub/b.zem", "sub/a.zem", "sub/c.txt"})
        write_file(name, "");
    const ProgramFolder programs;
    write_viewer(programs, "ZEM_QDAT.EXE");
    // Names are listed in order, not as created: the blank views a.zem, the first, and Enter takes
    // b.zem after one step to the right.
    type(" <right><enter>");
    EXPECT_EQ(con_pick_file("sub/*************.zem", 40), "sub/b.zem");
    EXPECT_EQ(read_file("viewed"), "sub/a.zem\n");
    EXPECT_FALSE(was_shown("c.txt"));
    EXPECT_EQ(screen(), std::string(25, '\n'));
}

TEST_F(FilePicker, ShowsALongNameShortenedAndGivesItWhole) {
    fs::create_directory("sub");
    write_file("sub/a_name_of_twenty.zem", "");
    const ProgramFolder programs;
    write_viewer(programs, "ZEM_QDAT.EXE");
    type(" <enter>");
    EXPECT_EQ(con_pick_file("sub/", 40), "sub/a_name_of_twenty.zem");
    // The 20 characters of the name are cut to 11 and a tilde. The viewer and the caller still get
    // the full name.
    EXPECT_TRUE(was_shown("│a_name_of_t~│"));
    EXPECT_FALSE(was_shown("a_name_of_tw"));
    EXPECT_EQ(read_file("viewed"), "sub/a_name_of_twenty.zem\n");
}

TEST_F(FilePicker, ListsTheDataFilesOfTheWorkDirectoryForAnEmptyField) {
    fs::create_directory("work");
    for (const char* name : {"work/b.zem", "work/a.txt", "c.zem"})
        write_file(name, "");
    // A blank field means the work directory, so c.zem in the current folder must not appear.
    con_session().work_directory = "work/";
    type("<enter>");
    EXPECT_EQ(con_pick_file(" ", 40), "work/b.zem");
    EXPECT_FALSE(was_shown("a.txt"));
    EXPECT_FALSE(was_shown("c.zem"));

    // As the session keeps it, without a separator at its end.
    con_session().work_directory = "work";
    type("<enter>");
    EXPECT_EQ(con_pick_file(" ", 40), "work/b.zem");
}

TEST_F(FilePicker, LeavesCtrlCAtAPromptHarmless) {
    write_file("a.zem", "");
    // Esc leaves the picker with Ctrl-C still queued behind it. It must neither raise the stop
    // flag nor come out as a key before the x.
    type("<esc><ctrl_c>x");
    con_pick_file("", 40);
    EXPECT_FALSE(con_user_stop_flag());
    EXPECT_EQ(con_read_key(), key_of('x'));
}

// A name that the field cannot take is not offered; a name with a blank is.
TEST_F(FilePicker, OffersOnlyNamesThatFitTheField) {
    write_file("longname.zem", "");
    write_file("my data.zem", "");
    type("<enter>");
    // The field takes 11 characters: my data.zem has exactly 11, longname.zem has 12.
    EXPECT_EQ(con_pick_file("", 11), "my data.zem");
    EXPECT_FALSE(was_shown("longname.zem"));
    type(" ");
    EXPECT_EQ(con_pick_file("*.sel", 40), std::nullopt);
    EXPECT_TRUE(was_shown(" No specified files or invalid path "));
    EXPECT_EQ(beeps(), 1);
}

}  // namespace
}  // namespace zem::test
