#include "modules/anova/results/effects/notes.hpp"

#include "framework/console/screen/screen.hpp"
#include "tests/support/screen_test.hpp"

namespace zem::anova {
namespace {

using testing::HasSubstr;

class Notes : public test::ScreenTest {};

// Every note is shown whole on the 80 columns of the screen, with the prompt to go on; any key
// closes it and gives the screen back, and the listing has the note whole.
TEST_F(Notes, FitTheScreenAndTheListingAndCloseOnAnyKey) {
    start_listing();
    con_put_text(con_screen_lines(), 1, "BOTTOM LINE", Colour::normal);
    for (const std::string_view note : ALL_NOTES) {
        for (const std::string key : {"<enter>", " ", "x", "<esc>"}) {
            SCOPED_TRACE(std::string(note) + " with " + key);
            const std::string before = screen();
            type(key);
            show_and_list_note(note);
            EXPECT_TRUE(all_keys_used());
            const std::string shown = screens().back();
            EXPECT_THAT(shown, HasSubstr(std::string(note)));
            EXPECT_THAT(shown, HasSubstr("press any key to continue"));
            EXPECT_EQ(screen(), before);
        }
        EXPECT_THAT(listing(), HasSubstr(std::string(note) + "\n"));
    }
}

}  // namespace
}  // namespace zem::anova
