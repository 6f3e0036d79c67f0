#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_terminal.hpp"
#include "tests/support/work_folder.hpp"

namespace zem::test {

/// A fresh session with default settings on the scripted back end, in an empty folder.
/// A routine that wants more keys than were typed ends with `ProgramExit`, which fails the test.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest();
    ~ScreenTest() override;

    /// Queues keys, written as for `parse_keys`. One is handed over per wait.
    void type(std::string_view script);

    /// The screen now, in UTF-8: one row counted from 1, or all rows with line ends.
    /// Trailing blanks are dropped.
    std::string row(int number) const;
    std::string screen() const;

    /// The screen as it was at each wait for a key, and whether any of them held the text.
    std::vector<std::string> screens() const;
    bool was_shown(std::string_view text) const;

    /// Whether a frame shown at any refresh held the text, as a wait note does while its work
    /// runs. Frames are kept from the call of `keep_every_frame` on. Blanks that end the text are
    /// not compared, for rows are read without them.
    void keep_every_frame() { terminal.keep_every_frame(); }
    bool was_refreshed_with(std::string_view text) const;

    int beeps() const;
    bool all_keys_used() const;

    /// Opens a disk listing in the LONG report style, and reads it back in UTF-8 with plain line
    /// ends.
    void start_listing();
    std::string listing() const;

    WorkFolder folder;
    platform::ScriptedTerminal terminal;
};

}  // namespace zem::test
