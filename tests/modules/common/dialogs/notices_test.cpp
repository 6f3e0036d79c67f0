/*
 * Shows notices on the test screen and checks that they wait for a fresh key and, for a message,
 * give the covered row back.
 */
#include "modules/common/dialogs/notices.hpp"

#include "framework/console/screen/screen.hpp"
#include "tests/support/screen_test.hpp"

namespace zem {
namespace {

using Notices = test::ScreenTest;

TEST_F(Notices, AMessageOutlastsKeysTypedAheadAndGivesItsRowBack) {
    con_put_text(25, 1, "underneath");
    // Enter is waiting before the message appears and must not dismiss it; the x typed after it
    // does.
    terminal.plant_key(Key::enter);
    type("x");
    mnv_show_message_wait(" SINGULAR VARIANCE/COVARIANCE MATRIX; cannot adjust Sums of Squares ");
    // The message leaves no room for the whole prompt, which breaks off after "any".
    EXPECT_TRUE(was_shown("Sums of Squares  Press any\n"));
    EXPECT_TRUE(all_keys_used());
    EXPECT_EQ(row(25), "underneath");
}

TEST_F(Notices, AListIsSortedOrRefusedForADuplicate) {
    std::vector list{2, 1};
    EXPECT_TRUE(dsc_sort_unique_list(list));
    EXPECT_EQ(list, (std::vector{1, 2}));

    list = {3, 1, 3};
    // The refusal waits for a key, so one has to be supplied.
    type("x");
    EXPECT_FALSE(dsc_sort_unique_list(list));
    EXPECT_TRUE(was_shown(" Each variable in the list can only appear once.   Press any key..."));
    EXPECT_EQ(beeps(), 1);
}

}  // namespace
}  // namespace zem
