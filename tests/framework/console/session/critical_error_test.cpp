/*
 * Asks the retry question for three error codes with four keys queued: Escape and Enter are passed
 * over, R retries, f fails, and the third question finds no key and fails.
 */
#include "framework/console/session/critical_error.hpp"

#include "tests/support/screen_test.hpp"

namespace zem::test {
namespace {

using CriticalError = ScreenTest;

TEST_F(CriticalError, TakesOnlyRetryOrFailAndFailsWithoutAKeyboard) {
    type("<esc><enter>Rf");
    EXPECT_TRUE(con_ask_retry({0x0B}));
    EXPECT_TRUE(was_shown("║ Disc C:  I/O error (B) ║"));
    EXPECT_FALSE(con_ask_retry({0x0C}));
    EXPECT_TRUE(was_shown("║Access denied-try again?║"));
    EXPECT_FALSE(con_ask_retry({0x0A}));
    EXPECT_EQ(screen(), std::string(25, '\n'));
}

}  // namespace
}  // namespace zem::test
